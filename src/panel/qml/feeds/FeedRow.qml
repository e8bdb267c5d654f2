import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// One feed of a company: a switch that has the scanner read it or not, how
// it is delivered, its name, "failing" while its fetches fail, its address,
// and a pencil that opens its form.
Item {
    id: row

    required property var feed
    readonly property string label: feed.title.length > 0 ? feed.title : FeedValues.kindLabel(feed.kind)

    signal edit()
    signal switched(bool enabled)

    implicitHeight: 22
    implicitWidth: layout.implicitWidth + 20

    HoverHighlight {
        id: highlight
    }

    ToolTip.visible: highlight.hovering
    ToolTip.text: feed.lastError.length > 0 ? feed.lastError : feed.url
    ToolTip.delay: 600

    RowLayout {
        id: layout

        anchors { fill: parent; leftMargin: PanelUnits.inset; rightMargin: PanelUnits.inset }
        spacing: PanelUnits.gap

        CheckBox {
            id: toggle

            objectName: "switch"
            checked: row.feed.enabled
            padding: 0
            spacing: 0
            implicitWidth: 12
            implicitHeight: 12
            onToggled: row.switched(checked)

            indicator: Rectangle {
                implicitWidth: 12
                implicitHeight: 12
                radius: 3
                color: toggle.checked ? PanelPalette.accent : PanelPalette.bg
                border.width: toggle.visualFocus ? 2 : 1
                border.color: toggle.checked || toggle.visualFocus ? PanelPalette.accent : PanelPalette.ink3

                Symbol {
                    anchors.centerIn: parent
                    visible: toggle.checked
                    glyph: "checkmark"
                    size: 8
                    color: "white"
                }
            }
            contentItem: Item {}

            Accessible.name: qsTr("Read %1").arg(row.label)
            Accessible.description: checked ? row.feed.url : qsTr("%1, off").arg(row.feed.url)
        }

        DeliveryBadge {
            kind: row.feed.kind
        }

        // The name gives way first, down to a few letters; the address and
        // the edit button keep their room.
        ElidingText {
            text: row.label
            font: PanelFonts.panelControl
            color: PanelPalette.ink
            Layout.minimumWidth: 24
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Text {
            textFormat: Text.PlainText
            objectName: "failing"
            visible: row.feed.failureCount >= 1
            text: qsTr("failing")
            font: PanelFonts.panelTag
            color: PanelPalette.amber
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 8
        }

        Text {
            textFormat: Text.PlainText
            text: row.feed.url
            font: PanelFonts.panelDetail
            color: PanelPalette.ink3
            elide: Text.ElideMiddle
            maximumLineCount: 1
            horizontalAlignment: Text.AlignRight
            Layout.preferredWidth: Math.min(implicitWidth, 120)
            Layout.minimumWidth: Layout.preferredWidth
        }

        PanelButton {
            objectName: "edit"
            look: "symbol"
            implicitWidth: 14
            implicitHeight: 18
            symbol: "pencil"
            help: qsTr("Edit this feed")
            name: qsTr("Edit %1").arg(row.label)
            onClicked: row.edit()
        }
    }
}
