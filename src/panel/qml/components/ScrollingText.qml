import QtQuick
import Pelmor

// A one-line text that reveals its hidden end by sliding left under the
// pointer. When `scrolls` is false it is simply truncated. A text that
// overflows shows a soft fade at its trailing edge at rest and at its
// leading edge while slid; the fades blend into `fadeColor`, the colour
// behind the text. Made with `isHovering` set, it starts slid.
Item {
    id: scroller

    property string text
    property font font: PanelFonts.panelBody
    property color color: PanelPalette.ink
    property bool scrolls: true
    // Points per second, and the pause in seconds before sliding.
    property real speed: 55
    property real delay: 0.35
    property color fadeColor: PanelPalette.bg

    property bool isHovering: false
    readonly property real textWidth: metrics.advanceWidth
    readonly property real overflow: Math.max(textWidth - width, 0)
    readonly property bool overflows: scrolls && overflow > 0

    implicitHeight: 16
    implicitWidth: metrics.advanceWidth
    clip: true

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    TextMetrics {
        id: metrics
        font: scroller.font
        text: scroller.text
    }

    Text {
        id: label
        textFormat: Text.PlainText

        objectName: "label"
        anchors.verticalCenter: parent.verticalCenter
        width: scroller.scrolls ? implicitWidth : scroller.width
        text: scroller.text
        font: scroller.font
        color: scroller.color
        maximumLineCount: 1
        elide: scroller.scrolls ? Text.ElideNone : Text.ElideRight
    }

    // A text slid from the start (the demonstration switch) shows its end at
    // once, and stays there when the text or the width changes.
    function keepSlid() {
        if (isHovering && !slide.running && !back.running)
            label.x = -overflow
    }
    onOverflowChanged: keepSlid()
    Component.onCompleted: {
        internal.completed = true
        keepSlid()
    }

    onIsHoveringChanged: {
        if (!internal.completed)
            return
        slide.stop()
        back.stop()
        if (isHovering) {
            slide.restart()
        } else {
            back.from = label.x
            back.restart()
        }
    }

    QtObject {
        id: internal
        property bool completed
    }

    SequentialAnimation {
        id: slide
        PauseAnimation { duration: scroller.delay * 1000 }
        NumberAnimation {
            target: label
            property: "x"
            from: 0
            to: -scroller.overflow
            duration: scroller.speed > 0 ? scroller.overflow / scroller.speed * 1000 : 0
            easing.type: Easing.Linear
        }
    }

    NumberAnimation {
        id: back
        target: label
        property: "x"
        to: 0
        duration: 180
        easing.type: Easing.OutQuad
    }

    HoverHandler {
        onHoveredChanged: scroller.isHovering = hovered && scroller.overflows
    }

    // The fades, over the leading or trailing 14 % of the width.
    Rectangle {
        objectName: "leadingFade"
        visible: scroller.overflows && scroller.isHovering
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: parent.width * 0.14
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: scroller.fadeColor }
            GradientStop { position: 1; color: PanelPalette.withAlpha(scroller.fadeColor, 0) }
        }
    }

    Rectangle {
        objectName: "trailingFade"
        visible: scroller.overflows && !scroller.isHovering
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: parent.width * 0.14
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: PanelPalette.withAlpha(scroller.fadeColor, 0) }
            GradientStop { position: 1; color: scroller.fadeColor }
        }
    }
}
