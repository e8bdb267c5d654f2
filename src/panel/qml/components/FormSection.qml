import QtQuick
import QtQuick.Layouts
import Pelmor

// One labelled part of a form: the label (with "REQUIRED" when
// `isRequired`) and optional `trailing` items, the `content` (children,
// stacked; give them Layout.fillWidth to span the form), and an optional
// wrapping `note` under it.
ColumnLayout {
    id: section

    property string label
    property string note
    property bool isRequired
    property alias trailing: trailingRow.data
    default property alias content: contentColumn.data

    spacing: PanelUnits.smallGap

    RowLayout {
        spacing: 5
        Layout.fillWidth: true

        Text {
            textFormat: Text.PlainText
            text: section.label.toUpperCase()
            font: PanelFonts.tracked(PanelFonts.panelLabel, 0.9)
            color: PanelPalette.ink3
            // A label longer than the form (in a wordier language) is cut
            // short rather than widening the form past the window.
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            Accessible.role: Accessible.Heading
            Accessible.name: section.label
        }

        Text {
            textFormat: Text.PlainText
            visible: section.isRequired
            text: qsTr("REQUIRED")

            font: PanelFonts.tracked(PanelFonts.fixed(8, Font.DemiBold), 0.6)
            color: PanelPalette.accent
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 6
        }

        Row {
            id: trailingRow
            spacing: 5
        }
    }

    ColumnLayout {
        id: contentColumn

        spacing: 0
        Layout.fillWidth: true
    }

    Text {
        textFormat: Text.PlainText
        visible: section.note.length > 0
        text: section.note
        font: PanelFonts.panelCaption
        color: PanelPalette.ink3
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
