import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// One company's feeds: a switch and a form for each, what the list means,
// and a way to add one.
Rectangle {
    id: view

    required property company company

    signal addFeed()
    signal editFeed(sourceRecord feed)

    color: PanelPalette.bg

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            implicitHeight: 28

            RowLayout {
                anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
                spacing: 7

                FaviconTile {
                    size: 15
                    letter: view.company.name.charAt(0).toUpperCase()
                    tint: view.company.tint
                    logoPath: view.company.logoPath
                }

                Text {
                    textFormat: Text.PlainText
                    text: view.company.name + " feeds"
                    font: PanelFonts.system(11, Font.Medium)
                    color: PanelPalette.ink
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }

            Hairline {
                color: PanelPalette.lineSoft
            }
        }

        ListView {
            objectName: "list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            topMargin: 4
            bottomMargin: 4
            boundsBehavior: Flickable.StopAtBounds
            model: FeedListModel {
                appModel: AppModel
                companyId: view.company.id
            }
            Accessible.role: Accessible.List
            Accessible.name: view.company.name + " feeds"

            delegate: FeedRow {
                width: ListView.view.width
                Accessible.role: Accessible.ListItem
                Accessible.name: label
                onEdit: view.editFeed(feed)
                onSwitched: enabled => AppModel.setFeedEnabled(feed, enabled)
            }
        }

        Text {
            textFormat: Text.PlainText
            text: "What gets polled. RSS is the site's own feed; GN is a Google News search for the company's name, which is the fallback when a site publishes no feed. Which outlets are worth reading is the source list, on the bar above."
            font: PanelFonts.system(9)
            color: PanelPalette.ink3
            wrapMode: Text.Wrap
            leftPadding: 10
            rightPadding: 10
            topPadding: 6
            bottomPadding: 6
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        AbstractButton {
            id: addRow

            objectName: "addFeed"
            Layout.fillWidth: true
            implicitHeight: 28
            focusPolicy: Qt.StrongFocus
            onClicked: view.addFeed()

            background: Rectangle {
                color: addRow.hovered ? PanelPalette.hover : PanelPalette.hdr
                border.width: addRow.visualFocus ? 1 : 0
                border.color: PanelPalette.accent

                Hairline {
                    edge: Qt.TopEdge
                    color: PanelPalette.line
                }
            }

            contentItem: RowLayout {
                spacing: 8

                Item {
                    implicitWidth: 15
                    implicitHeight: 10

                    Symbol {
                        anchors.centerIn: parent
                        name: "plus"
                        size: 10
                        color: PanelPalette.ink3
                    }
                }

                Text {
                    textFormat: Text.PlainText
                    text: "Add a feed"
                    font: PanelFonts.system(11)
                    color: PanelPalette.ink2
                    Layout.fillWidth: true
                }
            }
            leftPadding: 10
            rightPadding: 10

            LinkCursor {}

            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Accessible.role: Accessible.Button
            Accessible.name: "Add a feed"
            Accessible.onPressAction: clicked()
        }
    }
}
