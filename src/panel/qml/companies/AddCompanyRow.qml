import Pelmor

// The row under the company list that opens the add-company form.
PanelButton {
    look: "row"
    symbol: "plus"
    text: qsTr("Add company")
}
