import QtQuick
import QtQuick.Layouts
import Pelmor

// One article of an open story: the outlet's tile and domain and when it
// appeared; pressing it opens the article and marks the story read.
PlainButton {
    id: line

    required property var hit
    required property var story

    help: hit.title
    name: hit.domain + ", " + hit.time + ": " + hit.title
    implicitHeight: 21
    opacity: hit.isRead ? 0.55 : 1

    onClicked: Browser.openSourceHit(story, hit)

    HoverHighlight {}

    RowLayout {
        anchors { fill: parent; leftMargin: 9; rightMargin: 9 }
        spacing: PanelUnits.gap

        Item {
            implicitWidth: 13
            implicitHeight: 11

            PublisherTile {
                anchors.centerIn: parent
                size: 11
                publisher: ({ mark: OutletStyle.mark(line.hit.domain), tint: OutletStyle.tint(line.hit.domain),
                              label: line.hit.domain, domain: line.hit.domain, count: 0 })
            }
        }

        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: line.hit.domain
            font: PanelFonts.panelMeta
            color: PanelPalette.ink2
            elide: Text.ElideMiddle
            maximumLineCount: 1
        }

        Text {
            textFormat: Text.PlainText
            text: line.hit.time
            font: PanelFonts.panelMeta
            color: PanelPalette.ink3
        }
    }
}
