import QtQuick
import Pelmor

// A company's story count: right-aligned in at least 18 points, semibold
// and in the accent colour when the company's news is grave.
Text {
    textFormat: Text.PlainText
    property int count
    property var severity

    readonly property bool isGrave: PanelPalette.severityName(severity) === "high"

    width: Math.max(18, implicitWidth)
    horizontalAlignment: Text.AlignRight
    text: count
    font: PanelFonts.fixed(PanelFonts.panelMeta.pointSize, isGrave ? Font.DemiBold : Font.Normal)
    color: isGrave ? PanelPalette.accent : PanelPalette.ink3

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("%n story(s)", "", count)
}
