import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// One company of the list: its tile, name and mark (pressing the name opens
// or closes the row), and its story count (pressing it, or the tile, opens
// the company). Open, it previews its first three stories and how many more
// there are; while its feeds are first read, placeholder rows instead.
ColumnLayout {
    id: accordion

    required property var companyId
    required property string name
    required property color tint
    required property string logoPath
    required property var severity
    required property int feedsReading
    required property int storyCount
    required property bool isOpen
    required property Navigation navigation

    readonly property bool isPopulating: feedsReading >= 0
    readonly property string status: feedsReading === 0 ? qsTr("Looking for feeds")
                                                        : qsTr("Reading %n feed(s)", "", feedsReading)
    readonly property string countHelp: isPopulating
        ? status
        : qsTr("%n story(s) — open %1", "", storyCount).arg(name)

    function open() {
        navigation.openCompany(companyId)
    }

    spacing: 0

    Accessible.role: Accessible.ListItem
    Accessible.name: name

    Item {
        objectName: "header"
        Layout.fillWidth: true
        implicitHeight: 38

        HoverHighlight {}

        RowLayout {
            anchors { fill: parent; leftMargin: 9; rightMargin: 9 }
            spacing: PanelUnits.wideGap

            PlainButton {
                objectName: "tile"
                implicitWidth: 30
                implicitHeight: 30
                help: qsTr("Open %1").arg(accordion.name)
                onClicked: accordion.open()

                FaviconTile {
                    size: 30
                    letter: accordion.name.charAt(0).toUpperCase()
                    tint: accordion.tint
                    logoPath: accordion.logoPath
                }
            }

            PlainButton {
                objectName: "nameGroup"
                Layout.fillWidth: true
                implicitHeight: 30
                name: (accordion.isOpen ? qsTr("%1, open") : qsTr("%1, closed")).arg(accordion.name)
                onClicked: accordion.navigation.toggleCompanyExpanded(accordion.companyId)
                Accessible.role: Accessible.ButtonDropDown
                Keys.onRightPressed: if (!accordion.isOpen) clicked()
                Keys.onLeftPressed: if (accordion.isOpen) clicked()

                // The name gives way when the row is short: the mark after
                // it always shows.
                RowLayout {
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: PanelUnits.gap

                    Symbol {
                        glyph: "chevron.right"
                        size: 7
                        color: PanelPalette.ink3
                        rotation: accordion.isOpen ? 90 : 0
                    }

                    ElidingText {
                        text: accordion.name
                        font: PanelFonts.panelBodyMedium
                        color: PanelPalette.ink
                    }

                    SeverityDot {
                        severity: accordion.severity
                    }

                    Item {
                        Layout.fillWidth: true
                    }
                }
            }

            PlainButton {
                objectName: "countGroup"
                implicitWidth: countRow.implicitWidth
                implicitHeight: 30
                help: accordion.countHelp
                onClicked: accordion.open()

                Row {
                    id: countRow

                    anchors.verticalCenter: parent.verticalCenter
                    spacing: PanelUnits.smallGap

                    Loader {
                        anchors.verticalCenter: parent.verticalCenter
                        active: accordion.isPopulating
                        visible: active

                        sourceComponent: PopulatingStatus {
                            status: accordion.status
                        }
                    }

                    StoryCount {
                        objectName: "count"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !accordion.isPopulating
                        count: accordion.storyCount
                        severity: accordion.severity
                    }

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: "chevron.right"
                        size: 7
                        color: PanelPalette.ink3
                    }
                }
            }
        }
    }

    // What shows only while the company's feeds are first read is made
    // only then.
    Loader {
        objectName: "skeleton"
        Layout.fillWidth: true
        active: accordion.isPopulating
        visible: active

        sourceComponent: Branch {
            SkeletonRows {
                Layout.fillWidth: true
                // Its rows are as wide as it is; the layout hands out width
                // only to an item with a height, so it gets its height up front.
                Layout.preferredHeight: count * 24
                count: 3
                widths: [0.82, 0.64, 0.73]
            }
        }
    }

    Loader {
        objectName: "preview"
        Layout.fillWidth: true
        active: accordion.isOpen && !accordion.isPopulating
        visible: active

        sourceComponent: Branch {
            StoryListModel {
                id: preview
                appModel: AppModel
                companyId: accordion.companyId
                limit: 3
                openIds: accordion.navigation.expandedStories
            }

            Repeater {
                model: preview

                StoryBranch {
                    Layout.fillWidth: true
                    navigation: accordion.navigation
                }
            }

            PlainButton {
                objectName: "moreRow"
                Layout.fillWidth: true
                visible: accordion.storyCount >= 4
                implicitHeight: 24
                name: qsTr("%n more", "", accordion.storyCount - 3)
                onClicked: accordion.open()

                HoverHighlight {}

                Row {
                    anchors { left: parent.left; leftMargin: 9; verticalCenter: parent.verticalCenter }
                    spacing: PanelUnits.smallGap

                    Text {
                        textFormat: Text.PlainText
                        objectName: "moreText"
                        text: qsTr("%n more", "", accordion.storyCount - 3)
                        font: PanelFonts.panelMeta
                        color: PanelPalette.ink2
                    }

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: "arrow.right"
                        size: 8
                        color: PanelPalette.ink2
                    }
                }
            }
        }
    }
}
