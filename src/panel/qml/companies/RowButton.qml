import QtQuick
import QtQuick.Controls
import Pelmor

// A full-width row under a list that opens a form: a symbol and a text.
AbstractButton {
    id: button

    property string symbol
    property string label

    implicitHeight: 28
    leftPadding: 9
    rightPadding: 9
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Row {
        spacing: 8

        Item {
            width: 30
            height: 16
            anchors.verticalCenter: parent.verticalCenter

            Symbol {
                anchors.centerIn: parent
                name: button.symbol
                size: 10
                color: PanelPalette.ink2
            }
        }

        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            font: PanelFonts.panelBody
            color: PanelPalette.ink2
            elide: Text.ElideRight
            width: Math.min(implicitWidth, button.availableWidth - 38)
        }
    }

    background: Item {
        HoverHighlight {}
        FocusRing {
            border.width: button.visualFocus ? 1 : 0
        }
    }

    LinkCursor {}
}
