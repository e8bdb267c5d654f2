import Pelmor

// The row under a company's stories that opens its edit form.
PanelButton {
    property string companyName

    look: "row"
    symbol: "slider.horizontal.3"
    text: qsTr("Edit %1").arg(companyName)
}
