import QtQuick
import QtQuick.Controls
import Pelmor

// The title bar's menu of window commands, each row with its shortcut.
Menu {
    id: menu

    title: "Oxbell" // not translated: the product's name
    // The press that closes the menu goes no further, as with desktop menus.
    modal: true
    dim: false
    topPadding: 4
    bottomPadding: 4

    background: Rectangle {
        implicitWidth: 200
        radius: 5
        color: PanelPalette.bg
        border.color: PanelPalette.line
    }

    delegate: MenuItem {
        id: row

        implicitHeight: 24
        leftPadding: 22
        rightPadding: PanelUnits.inset

        indicator: Symbol {
            x: 7
            anchors.verticalCenter: parent.verticalCenter
            visible: row.checked
            name: "checkmark" // not translated: a symbol
            size: 9
            color: row.highlighted ? PanelPalette.accent : PanelPalette.ink
        }

        contentItem: Item {
            implicitWidth: label.implicitWidth + 24 + keys.implicitWidth
            implicitHeight: label.implicitHeight

            Text {
                id: label
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: row.text
                font: PanelFonts.panelBody
                color: PanelPalette.ink
            }
            Text {
                id: keys
                textFormat: Text.PlainText
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: row.action ? String(row.action.shortcut) : ""
                font: PanelFonts.panelMeta
                color: PanelPalette.ink3
            }
        }

        background: Rectangle {
            anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
            radius: 3
            color: row.highlighted ? PanelPalette.selection : "transparent"
        }
    }
}
