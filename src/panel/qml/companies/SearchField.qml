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

    // Pictures of the panel open it holding a demonstration's words.
    Component.onCompleted: {
        if (DemoSwitches.isPresent("PELMOR_DEMO_SEARCH")) {
            open()
            text = DemoSwitches.value("PELMOR_DEMO_SEARCH")
        }
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
        spacing: 6

        Symbol {
            name: "magnifyingglass"
            size: 10
            color: PanelPalette.ink3
        }

        TextField {
            id: field

            objectName: "searchField"
            Layout.fillWidth: true
            placeholderText: "Search stored stories"
            placeholderTextColor: PanelPalette.ink3
            font: PanelFonts.system(11)
            color: PanelPalette.ink
            selectByMouse: true
            padding: 0
            leftPadding: 2
            background: Rectangle {
                color: "transparent"
                radius: 3
                border.width: field.activeFocus ? 1 : 0
                border.color: PanelPalette.accent
            }

            Accessible.name: "Search stored stories"
            Accessible.description: "Words to find in the titles and summaries of stored items"

            Keys.onEscapePressed: bar.close()
        }
    }

    Hairline {
        color: PanelPalette.lineSoft
    }
}
