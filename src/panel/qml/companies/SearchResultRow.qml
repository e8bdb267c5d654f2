import QtQuick
import QtQuick.Layouts
import Pelmor

// A story found by the search: its mark, its headline with the matching
// words in bold, and its outlets and age; pressing it opens the story.
PlainButton {
    id: row

    required property string storyId
    required property string title
    required property string headline
    required property var severity
    required property string meta
    required property var story
    readonly property string metaLine: AgeText.withAge(meta, story.ageMinutes)

    horizontalPadding: 9
    verticalPadding: 6
    name: title + ", " + metaLine
    onClicked: Browser.openStory(story)
    Accessible.role: Accessible.ListItem

    background: Item {
        HoverHighlight {}
    }

    contentItem: RowLayout {
        spacing: PanelUnits.gap

        Item {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 5
            implicitWidth: 6
            implicitHeight: 6

            SeverityDot {
                severity: row.severity
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1

            Text {
                objectName: "headline"
                Layout.fillWidth: true
                text: row.headline
                textFormat: Text.StyledText // escaped: the model bolds words of the escaped title
                font: PanelFonts.panelBody
                color: PanelPalette.ink
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Text {
                Layout.fillWidth: true
                text: row.metaLine
                textFormat: Text.PlainText
                font: PanelFonts.panelMeta
                color: PanelPalette.ink3
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }

}
