import Pelmor

// The row under the company list that opens the add-company form.
RowButton {
    symbol: "plus"
    label: "Add company"
}
