import QtQuick
import QtQuick.Controls
import Pelmor

// The strip of outlet tiles above the footer: the button to the outlet
// list, then as many tiles of the outlets in view as fit, each hiding or
// showing its outlet with one click, and "···" to the full list of the
// rest. `scopeCompany` limits it to one company's outlets.
Rectangle {
    id: bar

    // A company value, or null for every company.
    property var scopeCompany: null

    signal openSources()
    signal openDisplayed()

    readonly property int capacity: Math.max(0, Math.floor((width - 67) / 38))
    readonly property int remaining: Math.max(0, publishers.total - capacity)

    implicitHeight: 38
    color: PanelPalette.bg
    clip: true

    PublisherListModel {
        id: publishers

        appModel: AppModel
        companyId: bar.scopeCompany ? bar.scopeCompany.id : 0
        limit: bar.capacity
    }

    Row {
        anchors { left: parent.left; leftMargin: 9; verticalCenter: parent.verticalCenter }
        spacing: 8

        AbstractButton {
            id: sourcesButton

            objectName: "sourcesButton"
            width: 22
            height: 30
            padding: 0
            focusPolicy: Qt.StrongFocus
            onClicked: bar.openSources()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()

            Accessible.role: Accessible.Button
            Accessible.name: "Sources"
            Accessible.onPressAction: clicked()

            contentItem: Item {
                SourcesIcon {
                    anchors.centerIn: parent
                    size: 17
                }
            }

            background: Rectangle {
                radius: 4
                color: sourcesButton.down ? PanelPalette.hover : "transparent"
                border.width: sourcesButton.visualFocus ? 1 : 0
                border.color: PanelPalette.accent
            }

            HoverHandler {
                id: sourcesHover
            }

            ToolTip.visible: sourcesHover.hovered
            ToolTip.text: "Sources"
            ToolTip.delay: 600
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 16
            color: PanelPalette.line
        }

        Repeater {
            objectName: "tiles"
            model: publishers

            AbstractButton {
                id: tileButton

                required property string domain
                required property publisher publisher
                required property bool isShown

                objectName: "tile:" + domain
                width: 30
                height: 30
                padding: 0
                focusPolicy: Qt.StrongFocus
                onClicked: AppModel.setDisplayed(!isShown, [publisher])
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()

                Accessible.role: Accessible.CheckBox
                Accessible.name: tile.summary
                Accessible.checkable: true
                Accessible.checked: isShown
                Accessible.onPressAction: clicked()
                Accessible.onToggleAction: clicked()

                contentItem: PublisherTile {
                    id: tile

                    publisher: tileButton.publisher
                    isActive: tileButton.isShown
                    size: 30
                    showsTooltip: true
                }

                background: Rectangle {
                    anchors.fill: parent
                    anchors.margins: -2
                    radius: 8
                    color: "transparent"
                    border.width: tileButton.visualFocus ? 1 : 0
                    border.color: PanelPalette.accent
                }

                LinkCursor { }
            }
        }

        AbstractButton {
            id: moreButton

            objectName: "more"
            visible: bar.remaining > 0
            width: 18
            height: 30
            padding: 0
            text: "···"
            focusPolicy: Qt.StrongFocus
            onClicked: bar.openDisplayed()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()

            readonly property string help: bar.remaining + " more carrying news"

            Accessible.role: Accessible.Button
            Accessible.name: help
            Accessible.onPressAction: clicked()

            contentItem: Text {
                textFormat: Text.PlainText
                text: moreButton.text
                font: PanelFonts.system(13, Font.DemiBold)
                color: PanelPalette.ink2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            background: Rectangle {
                radius: 4
                color: moreButton.down ? PanelPalette.hover : "transparent"
                border.width: moreButton.visualFocus ? 1 : 0
                border.color: PanelPalette.accent
            }

            HoverHandler {
                id: moreHover
            }

            ToolTip.visible: moreHover.hovered
            ToolTip.text: help
            ToolTip.delay: 600

            LinkCursor { }
        }
    }

    Hairline {
        color: PanelPalette.lineSoft
    }
}
