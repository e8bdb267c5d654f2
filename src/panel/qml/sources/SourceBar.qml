import QtQuick
import QtQuick.Controls
import Pelmor

// The strip of outlet tiles above the footer: the button to the outlet
// list, then as many tiles of the outlets in view as fit, each hiding or
// showing its outlet with one click, and "···" to the full list of the
// rest. `companyId` limits it to one company's outlets.
Rectangle {
    id: bar

    // A company's id, or 0 for every company.
    property var companyId: 0

    signal openSources()
    signal openDisplayed()

    readonly property int tileSize: 30
    // As many tiles as fit between what leads the strip and the "···" button,
    // each with the strip's gap after it.
    readonly property int capacity: {
        const lead = strip.anchors.leftMargin + sourcesButton.width + divider.width + 2 * strip.spacing
        return Math.max(0, Math.floor((width - lead - more.width) / (tileSize + strip.spacing)))
    }
    readonly property int remaining: Math.max(0, publishers.total - capacity)

    implicitHeight: 38
    color: PanelPalette.bg
    clip: true

    PublisherListModel {
        id: publishers

        appModel: AppModel
        companyId: bar.companyId
        limit: bar.capacity
    }

    Row {
        id: strip

        anchors { left: parent.left; leftMargin: 9; verticalCenter: parent.verticalCenter }
        spacing: PanelUnits.wideGap

        PlainButton {
            id: sourcesButton

            objectName: "sourcesButton"
            width: 22
            height: 30
            radius: 4
            fill: down ? PanelPalette.hover : "transparent"
            help: qsTr("Sources")
            onClicked: bar.openSources()

            SourcesIcon {
                anchors.centerIn: parent
                size: 17
            }
        }

        Rectangle {
            id: divider

            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 16
            color: PanelPalette.line
        }

        Repeater {
            objectName: "tiles"
            model: publishers

            PlainButton {
                id: tileButton

                required property string domain
                required property publisher publisher
                required property bool isShown

                objectName: "tile:" + domain
                width: bar.tileSize
                height: bar.tileSize
                radius: 8
                ringOutset: 2
                name: tile.summary
                onClicked: AppModel.setDisplayed(!isShown, [publisher.id])
                Accessible.role: Accessible.CheckBox
                Accessible.checkable: true
                Accessible.checked: isShown
                Accessible.onToggleAction: clicked()

                PublisherTile {
                    id: tile
                    publisher: tileButton.publisher
                    isActive: tileButton.isShown
                    size: bar.tileSize
                    showsTooltip: true
                }
            }
        }

        PlainButton {
            id: more

            objectName: "more"
            visible: bar.remaining > 0
            width: 18
            height: 30
            radius: 4
            fill: down ? PanelPalette.hover : "transparent"
            help: qsTr("%n more carrying news", "", bar.remaining)
            name: help
            onClicked: bar.openDisplayed()

            Text {
                anchors.fill: parent
                textFormat: Text.PlainText
                text: "···"
                font: PanelFonts.system(13, Font.DemiBold)
                color: PanelPalette.ink2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Hairline {
        color: PanelPalette.lineSoft
    }
}
