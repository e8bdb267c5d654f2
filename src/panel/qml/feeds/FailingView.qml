import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// Every feed whose last fetches failed, most failures first (feeds failing
// equally often keep the model's order), each with its reason and a retry,
// and a retry of them all. Tells hoverChanged as the pointer enters and
// leaves, so that the panel keeps it open while the pointer is over it.
Rectangle {
    id: view

    readonly property FeedListModel failing: FeedListModel {
        appModel: AppModel
        failing: true
    }

    signal hoverChanged(bool inside)

    color: PanelPalette.bg

    HoverHandler {
        onHoveredChanged: view.hoverChanged(hovered)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 24
            color: PanelPalette.band

            RowLayout {
                anchors { fill: parent; leftMargin: PanelUnits.inset; rightMargin: PanelUnits.inset }
                spacing: PanelUnits.gap

                Text {
                    textFormat: Text.PlainText
                    text: qsTr("FEEDS FAILING")
                    font: PanelFonts.panelLabel
                    color: PanelPalette.ink3
                    Accessible.role: Accessible.Heading
                    Accessible.name: qsTr("Feeds failing: %1").arg(view.failing.count)
                }

                Text {
                    textFormat: Text.PlainText
                    objectName: "count"
                    text: view.failing.count
                    font: PanelFonts.panelDetail
                    color: PanelPalette.ink3
                    opacity: 0.7
                }

                Item {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 6
                }

                PanelButton {
                    objectName: "retryAll"
                    text: qsTr("retry all")
                    font: PanelFonts.panelMeta
                    name: qsTr("Retry all failing feeds")
                    onClicked: FeedEditor.retryAll()
                }
            }

            Hairline {
                color: PanelPalette.lineSoft
            }
        }

        ListView {
            id: list

            objectName: "list"
            visible: view.failing.count > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            topMargin: 2
            bottomMargin: 2
            boundsBehavior: Flickable.StopAtBounds
            model: view.failing
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Failing feeds")

            delegate: FailingRow {
                width: ListView.view.width
                onRetry: FeedEditor.retry(feed.id)
            }
        }

        Item {
            visible: view.failing.count === 0
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                textFormat: Text.PlainText
                objectName: "empty"
                anchors.centerIn: parent
                text: qsTr("Everything is being read")
                font: PanelFonts.panelBody
                color: PanelPalette.ink2
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: footer.implicitHeight + 14
            color: PanelPalette.hdr

            Hairline {
                edge: Qt.TopEdge
                color: PanelPalette.line
            }

            Text {
                id: footer
                textFormat: Text.PlainText

                anchors { left: parent.left; right: parent.right; leftMargin: PanelUnits.inset; rightMargin: PanelUnits.inset
                          verticalCenter: parent.verticalCenter }
                text: qsTr("A feed is switched off after eight failures in a row. Retrying clears the count and fetches it fresh.")
                font: PanelFonts.panelNote
                color: PanelPalette.ink3
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
