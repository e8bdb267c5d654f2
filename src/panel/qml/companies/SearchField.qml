import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// The field above the company list that searches every stored item, drawn
// as the outlet list's search is. Escape empties and closes it.
Rectangle {
    id: bar

    property alias text: field.text

    function open() {
        visible = true
        field.forceActiveFocus()
        field.selectAll()
    }

    function close() {
        field.clear()
        visible = false
    }

    visible: false
    implicitHeight: 30
    color: PanelPalette.bg



    RowLayout {
        anchors { fill: parent; leftMargin: PanelUnits.inset; rightMargin: PanelUnits.inset }
        spacing: PanelUnits.gap

        Symbol {
            glyph: "magnifyingglass"
            size: 10
            color: PanelPalette.ink3
        }

        PanelTextField {
            id: field

            objectName: "searchField"
            framed: false
            Layout.fillWidth: true
            placeholder: qsTr("Search stored stories")

            Accessible.name: qsTr("Search stored stories")
            Accessible.description: qsTr("Words to find in the titles and summaries of stored items")

            Keys.onEscapePressed: bar.close()
        }
    }

    Hairline {
        color: PanelPalette.lineSoft
    }
}
