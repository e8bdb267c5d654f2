import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// One failing feed: its company and kind, "off" once it was switched off,
// how many fetches failed in a row, why in plain words, and its address,
// with a retry.
Item {
    id: row

    required property var feed
    // The name of the feed's company.
    required property string companyName
    readonly property string reason: FeedValues.reason(feed.lastError, feed.auth)
    readonly property string kindLabel: FeedValues.kindLabel(feed.kind)

    signal retry()

    implicitWidth: column.implicitWidth + 20
    implicitHeight: column.implicitHeight + 10

    Accessible.role: Accessible.ListItem
    Accessible.name: companyName + ", " + kindLabel + ", " + qsTr("%n failure(s): %1", "", feed.failureCount).arg(reason)
    Accessible.description: feed.url

    HoverHighlight {
        id: highlight
    }

    ToolTip.visible: highlight.hovering
    ToolTip.text: feed.lastError.length > 0 ? feed.lastError : feed.url
    ToolTip.delay: 600

    ColumnLayout {
        id: column

        anchors { fill: parent; leftMargin: PanelUnits.inset; rightMargin: PanelUnits.inset; topMargin: 5; bottomMargin: 5 }
        spacing: 2

        RowLayout {
            spacing: PanelUnits.gap
            Layout.fillWidth: true

            Text {
                textFormat: Text.PlainText
                text: row.companyName
                font: PanelFonts.panelControlMedium
                color: PanelPalette.ink
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.preferredWidth: implicitWidth
                Layout.minimumWidth: 24
            }

            Text {
                textFormat: Text.PlainText
                text: row.kindLabel
                font: PanelFonts.panelDetail
                color: PanelPalette.ink3
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.preferredWidth: implicitWidth
                Layout.minimumWidth: 24
            }

            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 6
            }

            Text {
                textFormat: Text.PlainText
                objectName: "off"
                visible: !row.feed.enabled
                text: qsTr("off")
                font: PanelFonts.panelTag
                color: PanelPalette.amber
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("switched off")
            }

            Text {
                textFormat: Text.PlainText
                objectName: "count"
                text: row.feed.failureCount + "×"
                font: PanelFonts.panelDetail
                color: PanelPalette.ink3
            }

            PanelButton {
                objectName: "retry"
                text: qsTr("retry")
                font: PanelFonts.panelMeta
                name: qsTr("Retry %1").arg(row.companyName + " " + row.kindLabel)
                onClicked: row.retry()
            }
        }

        Text {
            textFormat: Text.PlainText
            objectName: "reason"
            text: row.reason
            font: PanelFonts.panelCaption
            color: PanelPalette.amber
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Layout.fillWidth: true
        }

        Text {
            textFormat: Text.PlainText
            text: row.feed.url
            font: PanelFonts.panelDetail
            color: PanelPalette.ink3
            elide: Text.ElideMiddle
            maximumLineCount: 1
            Layout.fillWidth: true
        }
    }
}
