import QtQuick
import Pelmor

// The back handle at the window's left edge, laid over a scrolling view:
// while the pointer is near the edge (within `reach`, below `topInset`) a
// small tab follows it; pressing the tab goes back. While `isPinned` (a
// picture of the panel) it shows at a fixed height and ignores the pointer.
Item {
    id: edge

    property real topInset: 38
    property real reach: 60
    property real handleWidth: 17
    property real handleHeight: 28
    property real overhang: 3
    property bool isPinned: false
    // The pointer's height in this view, NaN for none.
    property real pointerY: isPinned ? 200 : NaN
    readonly property bool isShown: !isNaN(pointerY)
    // Where the tab last was, so that it fades out in place.
    property real lastPointerY: isPinned ? 200 : topInset

    signal back()

    function track(point) {
        if (isPinned)
            return
        pointerY = point.x < reach && point.y > topInset ? point.y : NaN
        if (isShown)
            lastPointerY = pointerY
    }

    HoverHandler {
        id: hover
        enabled: !edge.isPinned
        onPointChanged: edge.track(point.position)
        onHoveredChanged: if (!hovered) edge.pointerY = NaN
    }

    PanelButton {
        id: handle

        objectName: "handle"
        readonly property real centreY: Math.max(edge.topInset + 4,
                                                  Math.min(edge.lastPointerY - edge.handleHeight / 2,
                                                           edge.height - edge.handleHeight - 4))

        x: edge.isShown ? -edge.overhang : -edge.overhang - 8
        y: centreY
        width: edge.overhang + edge.handleWidth
        height: edge.handleHeight
        opacity: edge.isShown ? 1 : 0
        visible: opacity > 0
        leftPadding: edge.overhang
        focusPolicy: Qt.NoFocus
        look: "symbol"
        symbol: "chevron.left"
        symbolColor: PanelPalette.ink
        help: qsTr("Back to companies")

        Behavior on y { SpringAnimation { spring: 9; damping: 0.82; epsilon: 0.25 } }
        Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
        Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }

        onClicked: edge.back()

        background: Item {
            // A soft shadow, one point down.
            Repeater {
                model: [{ grow: 2, alpha: 0.06 }, { grow: 1, alpha: 0.09 }, { grow: 0, alpha: 0.1 }]
                Rectangle {
                    required property var modelData
                    x: -modelData.grow
                    y: 1 - modelData.grow
                    width: handle.width + 2 * modelData.grow
                    height: handle.height + 2 * modelData.grow
                    radius: 5 + modelData.grow
                    color: Qt.rgba(0, 0, 0, modelData.alpha)
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: 5
                color: PanelPalette.line
                border.width: 1
                border.color: PanelPalette.withAlpha(PanelPalette.ink3, 0.35)
            }
        }
    }
}
