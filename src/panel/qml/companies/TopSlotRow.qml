import QtQuick
import QtQuick.Layouts
import Pelmor

// One of the three summary lines: its window, the story's mark, title and
// trail; tapping it opens the story's address, when it has one.
PlainButton {
    id: row

    required property string slotId
    required property var severity
    required property string title
    required property string source
    required property bool isQuiet
    required property url url
    required property var slot

    readonly property string window: ({ "7d": qsTr("7d"), "24h": qsTr("24h"), "1h": qsTr("1h") })[slotId]
    readonly property string line: !isQuiet ? title
        : isNaN(slot.lastScan) ? qsTr("Nothing scanned yet")
        : qsTr("Quiet since %1").arg(Qt.formatTime(slot.lastScan, "HH:mm"))
    // Further outlets, age and company; or what was heard from last.
    readonly property string trail: isQuiet
        ? (slot.companyName.length > 0 ? qsTr("last: %1").arg(slot.companyName) : qsTr("nothing yet"))
        : [slot.otherOutlets > 0 ? "+" + slot.otherOutlets : "", AgeText.shortAge(slot.ageMinutes), slot.companyName]
            .filter(part => part.length > 0).join(" · ")

    horizontalPadding: 9
    verticalPadding: 7
    name: window + ": " + line + (source.length > 0 ? ", " + source : "") + (trail.length > 0 ? ", " + trail : "")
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
                text: row.line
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
