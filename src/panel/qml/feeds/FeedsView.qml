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
                anchors { fill: parent; leftMargin: PanelUnits.inset; rightMargin: PanelUnits.inset }
                spacing: 7

                FaviconTile {
                    size: 15
                    letter: view.company.name.charAt(0).toUpperCase()
                    tint: view.company.tint
                    logoPath: view.company.logoPath
                }

                Text {
                    textFormat: Text.PlainText
                    text: qsTr("%1 feeds").arg(view.company.name)
                    font: PanelFonts.panelControlMedium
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
            Accessible.name: qsTr("%1 feeds").arg(view.company.name)

            delegate: FeedRow {
                width: ListView.view.width
                Accessible.role: Accessible.ListItem
                Accessible.name: label
                onEdit: view.editFeed(feed)
                onSwitched: enabled => FeedEditor.setFeedEnabled(feed.id, enabled)
            }
        }

        Text {
            textFormat: Text.PlainText
            text: qsTr("What gets polled. RSS is the site's own feed; GN is a Google News search for the company's name, which is the fallback when a site publishes no feed. Which outlets are worth reading is the source list, on the bar above.")
            font: PanelFonts.panelNote
            color: PanelPalette.ink3
            wrapMode: Text.Wrap
            leftPadding: PanelUnits.inset
            rightPadding: PanelUnits.inset
            topPadding: 6
            bottomPadding: 6
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        PanelButton {
            objectName: "addFeed"
            look: "row"
            Layout.fillWidth: true
            horizontalPadding: PanelUnits.inset
            symbol: "plus"
            symbolSlot: 15
            symbolColor: PanelPalette.ink3
            font: PanelFonts.panelControl
            text: qsTr("Add a feed")
            fill: PanelPalette.hdr
            onClicked: view.addFeed()

            Hairline {
                edge: Qt.TopEdge
                color: PanelPalette.line
            }
        }
    }
}
