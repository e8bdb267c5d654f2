import QtQuick
import Pelmor

// Placeholder rows while a company's items are first read: `count` rows of
// a faint dot and a bar whose width is the available width times the row's
// entry of `widths` (taken in turn), pulsing while shown.
Column {
    id: skeleton

    property int count: 3
    // Fractions of the available width, taken in turn.
    property var widths: [0.82, 0.64, 0.73]
    // Follows the pulse: true while the bars are at their brightest.
    property bool shimmer: false
    property real pulse: 0

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Loading")


    SequentialAnimation on pulse {
        running: skeleton.visible
        loops: Animation.Infinite
        NumberAnimation { to: 1; duration: 900; easing.type: Easing.InOutQuad }
        NumberAnimation { to: 0; duration: 900; easing.type: Easing.InOutQuad }
    }
    onPulseChanged: shimmer = pulse > 0.5

    Repeater {
        model: skeleton.count

        Item {
            required property int index

            width: skeleton.width
            height: 24

            Rectangle {
                id: square
                x: 19
                anchors.verticalCenter: parent.verticalCenter
                width: 6
                height: 6
                radius: 1
                color: PanelPalette.faint
            }

            Rectangle {
                objectName: "bar"
                readonly property real available: parent.width - x - 9
                x: square.x + square.width + 6
                anchors.verticalCenter: parent.verticalCenter
                width: skeleton.widths.length > 0
                       ? available * skeleton.widths[parent.index % skeleton.widths.length] : 0
                height: 8
                radius: 3
                color: PanelPalette.withAlpha(PanelPalette.ink3, 0.10 + 0.12 * skeleton.pulse)
            }
        }
    }
}
