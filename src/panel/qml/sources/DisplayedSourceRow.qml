import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// One outlet of the displayed sources: a checkbox-style switch labelled
// with the outlet's tile, its label (dimmed while hidden) and how many of
// the items in view it carried. Pressing emits switched() with the state
// asked for; the owner writes it. The domain is the tooltip.
PlainButton {
    id: row

    property var publisher
    property bool isShown

    signal switched(bool shown)

    implicitHeight: 22
    horizontalPadding: PanelUnits.inset
    name: publisher?.label ?? ""
    help: publisher?.domain ?? ""
    onClicked: switched(!isShown)
    Accessible.role: Accessible.ListItem
    // Read after the name; "off" tells a hidden outlet.
    Accessible.description: [publisher?.domain ?? "", isShown ? "" : qsTr("off")].filter(part => part.length > 0).join(", ")
    Accessible.checkable: true
    Accessible.checked: isShown
    Accessible.onToggleAction: clicked()

    contentItem: RowLayout {
        spacing: 7

        CheckMark {
            checked: row.isShown
            focused: row.visualFocus
        }

        PublisherTile {
            publisher: row.publisher
            size: 15
            isActive: row.isShown
        }

        ElidingText {
            text: row.publisher?.label ?? ""
            font: PanelFonts.panelControl
            color: row.isShown ? PanelPalette.ink : PanelPalette.ink3
        }

        Text {
            textFormat: Text.PlainText
            objectName: "count"
            text: row.publisher?.count ?? 0
            font: PanelFonts.panelMeta
            color: PanelPalette.ink3
        }

        Item {
            Layout.fillWidth: true
        }
    }

    background: Item {
        HoverHighlight { }
    }
}
