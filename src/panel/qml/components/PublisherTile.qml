import QtQuick
import QtQuick.Controls
import Pelmor

// An outlet's square mark: its one to three letters on its tint while
// `isActive`, greyed otherwise. `publisher` is the model's Publisher (or any
// object with label, domain, mark, tint and count). With `showsTooltip`,
// hovering tells the outlet's name, domain, item count and whether it is
// hidden.
Rectangle {
    id: tile

    property var publisher
    property bool isActive: true
    property real size: 30
    property bool showsTooltip

    readonly property string mark: publisher?.mark ?? ""
    readonly property string summary: {
        if (!publisher)
            return ""
        const parts = [publisher.label]
        if (publisher.domain !== publisher.label)
            parts.push(publisher.domain)
        if (publisher.count > 0)
            parts.push(qsTr("%n item(s)", "", publisher.count))
        if (!isActive)
            parts.push(qsTr("hidden"))

        return parts.join(" · ")
    }

    implicitWidth: size
    implicitHeight: size
    radius: 0.22 * size
    color: isActive ? (publisher?.tint ?? PanelPalette.ink3)
                    : PanelPalette.faint

    Accessible.role: Accessible.Graphic
    Accessible.name: summary

    Text {
        textFormat: Text.PlainText
        objectName: "mark"
        anchors.centerIn: parent
        text: tile.mark
        color: tile.isActive ? "white" : PanelPalette.ink3
        font: PanelFonts.system(Math.max((tile.mark.length > 2 ? 0.32 : 0.42) * tile.size, 1), Font.Bold)
    }

    HoverHandler {
        id: hover
        enabled: tile.showsTooltip
    }

    ToolTip.visible: showsTooltip && hover.hovered
    ToolTip.text: summary
    ToolTip.delay: 600
}
