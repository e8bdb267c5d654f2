import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// One story: its disclosure triangle, severity mark (rest on it to hide the
// story), headline (accent while unread) and meta line; pressing the row
// opens the story. Opened, its articles follow as source lines.
ColumnLayout {
    id: branch

    required property string storyId
    required property string title
    required property var severity
    required property string meta
    required property bool isRead
    required property var itemIDs
    required property var sources
    required property int sourceCount
    required property var story
    required property bool isExpanded
    required property Navigation navigation
    readonly property string metaLine: AgeText.withAge(meta, story.ageMinutes)
    // Room on the leading side, for a tree guide drawn by the list.
    property real indent: 0

    function toggleExpanded() {
        navigation.setStoryExpanded(storyId, !isExpanded)
    }

    function hide() {
        if (itemIDs.length > 0)
            AppModel.setHidden(true, itemIDs)
    }

    spacing: 0

    Accessible.role: Accessible.ListItem
    Accessible.name: title

    PlainButton {
        id: row

        Layout.fillWidth: true
        Layout.leftMargin: branch.indent
        implicitHeight: 24
        name: branch.title + ", " + (branch.isRead ? qsTr("%1, read") : qsTr("%1, unread")).arg(branch.metaLine)
        help: Preferences.hoverReveal === HoverReveal.HoverReveal.tooltip ? branch.title : ""
        // A press on the severity mark belongs to the mark alone.
        onClicked: if (!dotHover.hovered) Browser.openStory(branch.story)
        Keys.onRightPressed: if (!branch.isExpanded && branch.sourceCount >= 2) branch.toggleExpanded()
        Keys.onLeftPressed: if (branch.isExpanded) branch.toggleExpanded()

        HoverHighlight {
            id: highlight
        }

        RowLayout {
            anchors { fill: parent; rightMargin: 9 }
            spacing: PanelUnits.gap

            Twisty {
                isExpanded: branch.isExpanded
                isLeaf: branch.sourceCount < 2
                onToggled: branch.toggleExpanded()
            }

            Item {
                implicitWidth: 6
                implicitHeight: 6

                Item {
                    anchors { fill: parent; margins: -6 }
                    HoverHandler { id: dotHover }
                }

                SeverityDot {
                    severity: branch.severity
                    canHide: true
                    // Pictures of the panel show the marks armed and the
                    // headlines slid.
                    isArmed: DemoSwitches.isOn("PELMOR_DEMO_ARMED")
                    onHide: branch.hide()
                }
            }

            ScrollingText {
                objectName: "headline"
                isHovering: DemoSwitches.isOn("PELMOR_DEMO_SCROLL")
                Layout.fillWidth: true
                text: branch.title
                font: PanelFonts.panelBody
                color: branch.isRead ? PanelPalette.ink3 : PanelPalette.accent
                scrolls: Preferences.hoverReveal === HoverReveal.HoverReveal.scroll
                speed: 55
                delay: 0.35
                fadeColor: highlight.hovering ? PanelPalette.hover : PanelPalette.bg
            }

            Text {
                textFormat: Text.PlainText
                objectName: "meta"
                text: branch.metaLine
                font: PanelFonts.panelMeta
                color: PanelPalette.ink3
                opacity: 0.8
            }
        }
    }

    Branch {
        Layout.fillWidth: true
        Layout.leftMargin: branch.indent
        visible: branch.isExpanded

        Repeater {
            model: branch.isExpanded ? branch.sources : []

            SourceLine {
                required property var modelData
                Layout.fillWidth: true
                hit: modelData
                story: branch.story
            }
        }
    }
}
