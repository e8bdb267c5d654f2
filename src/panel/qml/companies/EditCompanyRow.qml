import Pelmor

// The row under a company's stories that opens its edit form.
RowButton {
    property string companyName

    symbol: "slider.horizontal.3"
    label: "Edit " + companyName
}
