import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// One outlet of the outlet list: a checkbox-style switch labelled with the
// outlet's tile, its name, its paywall badge, "custom" when added by hand
// and its domain when that differs from the name. While editing, a menu of
// paywall marks takes the place of the badge and the domain. Pressing the
// row emits switched() with the state asked for; the owner writes it.
PlainButton {
    id: row


    property var publisher
    property string label
    property string domain
    property bool isOn
    property bool isCustom
    property var paywall: Paywall.Paywall.none
    property bool isEditing

    signal switched(bool on)
    signal paywallChosen(var paywall)

    implicitHeight: 22
    horizontalPadding: PanelUnits.inset
    name: label
    onClicked: switched(!isOn)
    Accessible.role: Accessible.CheckBox
    // Read after the name; "off" tells a switched-off outlet.
    Accessible.description: [domain, isOn ? "" : qsTr("off")].filter(part => part.length > 0).join(", ")
    Accessible.checkable: true
    Accessible.checked: isOn
    Accessible.onToggleAction: clicked()

    contentItem: RowLayout {
        spacing: 7

        CheckMark {
            checked: row.isOn
            focused: row.visualFocus
        }

        PublisherTile {
            publisher: row.publisher
            size: 15
            isActive: row.isOn
        }

        Text {
            textFormat: Text.PlainText
            objectName: "label"
            text: row.label
            font: PanelFonts.panelControl
            color: row.isOn ? PanelPalette.ink : PanelPalette.ink2
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.maximumWidth: Math.max(40, row.availableWidth * 0.6)
        }

        PaywallBadge {
            objectName: "badge"
            paywall: row.isEditing ? Paywall.Paywall.none : row.paywall
        }

        Text {
            textFormat: Text.PlainText
            visible: row.isCustom
            text: qsTr("custom")
            font: PanelFonts.panelTag
            color: PanelPalette.ink3
        }

        Item {
            Layout.minimumWidth: 8
            Layout.fillWidth: !domainText.visible
        }

        Text {
            id: domainText
            textFormat: Text.PlainText

            objectName: "domain"
            visible: !row.isEditing && row.domain !== row.label
            text: row.domain
            font: PanelFonts.panelDetail
            color: PanelPalette.ink3
            elide: Text.ElideMiddle
            maximumLineCount: 1
            horizontalAlignment: Text.AlignRight
            Layout.fillWidth: true
            Layout.minimumWidth: 0
        }

        PaywallMenu {
            objectName: "paywallMenu"
            visible: row.isEditing
            paywall: row.paywall
            onChosen: paywall => row.paywallChosen(paywall)
        }
    }

    background: Item {
        HoverHighlight { }
    }
}
