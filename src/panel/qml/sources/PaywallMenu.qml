import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// The paywall mark of an outlet while the list is edited: a borderless
// button titled with the current mark that opens a menu of the three marks.
// Choosing one emits chosen(mark); the tooltip explains the current mark.
PlainButton {
    id: button


    property var paywall: Paywall.Paywall.none

    signal chosen(var paywall)

    readonly property var marks: [Paywall.Paywall.none, Paywall.Paywall.metered, Paywall.Paywall.hard]

    text: CatalogLabels.paywall(paywall)
    implicitWidth: 84
    implicitHeight: 18
    horizontalPadding: 4
    radius: 3
    fill: down || menu.visible ? PanelPalette.selection : "transparent"
    name: qsTr("Paywall: %1").arg(text)
    help: menu.visible ? "" : CatalogLabels.paywallHelp(paywall)
    Accessible.role: Accessible.ButtonMenu
    Accessible.description: CatalogLabels.paywallHelp(paywall)
    onClicked: menu.open()

    contentItem: RowLayout {
        spacing: 3

        ElidingText {
            text: button.text
            font: PanelFonts.panelDetail
            color: PanelPalette.ink2
        }

        Symbol {
            glyph: "chevron.down"
            size: 7
            color: PanelPalette.ink3
        }
    }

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
                font: PanelFonts.panelControl
                onTriggered: if (modelData !== button.paywall) button.chosen(modelData)
            }
        }
    }
}
