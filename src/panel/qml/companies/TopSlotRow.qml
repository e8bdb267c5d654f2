import QtQuick
import QtQuick.Layouts
import Pelmor

// One of the three summary lines: its window, the story's mark, title and
// trail; tapping it opens the story's address, when it has one.
PlainButton {
    id: row

    required property string window
    required property var severity
    required property string title
    required property string source
    required property string trail
    required property bool isQuiet
    required property url url
    required property var slot

    horizontalPadding: 9
    verticalPadding: 7
    name: window + ": " + title + (source.length > 0 ? ", " + source : "") + (trail.length > 0 ? ", " + trail : "")
    onClicked: Browser.openTopSlot(slot)

    background: Item {
        HoverHighlight {}
    }

    contentItem: RowLayout {
        spacing: PanelUnits.gap

        Text {
            textFormat: Text.PlainText
            Layout.preferredWidth: 24
            Layout.alignment: Qt.AlignTop
            text: row.window
            font: PanelFonts.panelMeta
            color: PanelPalette.ink3
            topPadding: 2
        }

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
                textFormat: Text.PlainText
                objectName: "title"
                Layout.fillWidth: true
                text: row.title
                font: row.isQuiet ? PanelFonts.panelBody : PanelFonts.panelBodyMedium
                color: row.isQuiet ? PanelPalette.ink3 : PanelPalette.ink
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            // The trail gives way first, then the outlet, which keeps up to
            // 120 points; each ends in an ellipsis, never mid-letter.
            RowLayout {
                objectName: "meta"
                Layout.fillWidth: true
                visible: row.source.length > 0 || row.trail.length > 0
                spacing: 5

                ElidingText {
                    objectName: "source"
                    Layout.minimumWidth: Math.min(Math.ceil(implicitWidth), 120)
                    visible: row.source.length > 0
                    text: row.source
                    font: PanelFonts.panelMeta
                    color: PanelPalette.ink2
                }

                ElidingText {
                    objectName: "trail"
                    text: row.trail
                    font: PanelFonts.panelMeta
                    color: PanelPalette.ink3
                }
            }
        }
    }

}
