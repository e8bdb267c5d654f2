import QtQuick
import QtQuick.Controls
import Pelmor

// The paywall mark of an outlet while the list is edited: a borderless
// button titled with the current mark that opens a menu of the three marks.
// Choosing one emits chosen(mark); the tooltip explains the current mark.
AbstractButton {
    id: button

    property var paywall: Paywall.Paywall.none

    signal chosen(var paywall)

    readonly property var marks: [Paywall.Paywall.none, Paywall.Paywall.metered, Paywall.Paywall.hard]

    text: CatalogLabels.paywall(paywall)
    implicitWidth: 84
    implicitHeight: 18
    leftPadding: 4
    rightPadding: 4
    focusPolicy: Qt.StrongFocus
    onClicked: menu.open()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Accessible.role: Accessible.ButtonMenu
    Accessible.name: "Paywall: " + text
    Accessible.description: CatalogLabels.paywallHelp(paywall)
    Accessible.onPressAction: clicked()

    contentItem: Row {
        spacing: 3

        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.availableWidth - 10)
            text: button.text
            font: PanelFonts.fixed(9)
            color: PanelPalette.ink2
            elide: Text.ElideRight
        }

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.down"
            size: 7
            color: PanelPalette.ink3
        }
    }

    background: Rectangle {
        radius: 3
        color: button.down || menu.visible ? PanelPalette.selection : "transparent"
        border.width: button.visualFocus ? 1 : 0
        border.color: PanelPalette.accent
    }

    HoverHandler {
        id: hover
    }

    ToolTip.visible: hover.hovered && !menu.visible
    ToolTip.text: CatalogLabels.paywallHelp(paywall)
    ToolTip.delay: 600

    Menu {
        id: menu

        y: button.height
        // The press that closes the menu goes no further, as with desktop menus.
        modal: true
        dim: false

        Repeater {
            model: button.marks

            MenuItem {
                required property var modelData

                text: CatalogLabels.paywall(modelData)
                checkable: true
                checked: modelData === button.paywall
                font: PanelFonts.system(11)
                onTriggered: if (modelData !== button.paywall) button.chosen(modelData)
            }
        }
    }
}
