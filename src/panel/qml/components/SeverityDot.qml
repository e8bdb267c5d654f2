import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Pelmor

// A story's or company's severity mark, and (when `canHide`) the gesture
// that hides the story: resting the pointer on the dot for `holdDuration`
// milliseconds fills a ring around it and arms it (a red cross); clicking
// the armed dot emits hide(); leaving it at any moment un-arms it. With the
// keyboard, focus stands in for the pointer and Space or Enter clicks.
//
// `severity` is a Severity value or its name ("high").
Item {
    id: dot

    property var severity: Severity.Severity.none
    property bool canHide
    // How long the pointer must rest to arm the dot; tests shorten it.
    property int holdDuration: 3000
    property real progress: 0
    property bool isArmed: false

    readonly property bool showsArmed: isArmed && canHide
    readonly property string severityName: PanelPalette.severityName(severity)
    readonly property string severityWord: ({
        high: qsTr("high"), notable: qsTr("notable"), routine: qsTr("routine"), none: qsTr("none")
    })[severityName]


    signal hide()

    // The gesture's parts exist only while the dot can hide.
    function beginHold() {
        if (gesture.item)
            gesture.item.beginHold()
    }

    function cancelHold() {
        if (gesture.item)
            gesture.item.cancelHold()
    }

    function click() {
        if (!showsArmed)
            return
        hide()
        cancelHold()
    }

    implicitWidth: 6
    implicitHeight: 6
    activeFocusOnTab: canHide
    // The gesture goes with the ability to hide, and whatever it had armed.
    onCanHideChanged: if (!canHide) {
        isArmed = false
        progress = 0
    }
    onActiveFocusChanged: if (canHide) activeFocus ? beginHold() : cancelHold()

    Accessible.role: canHide ? Accessible.Button : Accessible.Indicator
    Accessible.name: showsArmed ? qsTr("Hide this story") : qsTr("Severity %1").arg(severityWord)
    Accessible.description: canHide ? qsTr("Rest on the mark for three seconds, then press it to hide the story.") : ""
    Accessible.onPressAction: if (canHide) hide()

    Keys.onPressed: event => {
        if ([Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter].includes(event.key) && showsArmed) {
            event.accepted = true
            click()
        }
    }

    // The resting mark: an outline for "none", a filled square otherwise.
    Rectangle {
        objectName: "mark"
        anchors.fill: parent
        radius: 1
        color: dot.severityName === "none" ? "transparent" : PanelPalette.severityColor(dot.severity)
        border.width: dot.severityName === "none" ? 1 : 0
        border.color: PanelPalette.withAlpha(PanelPalette.ink3, 0.45)
        opacity: dot.showsArmed ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 180; easing.type: Easing.InOutQuad } }
    }

    Loader {
        id: gesture

        anchors.fill: parent
        active: dot.canHide

        sourceComponent: Item {
            function beginHold() {
                if (dot.isArmed)
                    return
                countdown.stop()
                retreat.stop()
                fill.from = dot.progress
                fill.restart()
                countdown.restart()
            }

            function cancelHold() {
                countdown.stop()
                fill.stop()
                dot.isArmed = false
                retreat.from = dot.progress
                retreat.restart()
            }

            Timer {
                id: countdown
                interval: dot.holdDuration
                onTriggered: dot.isArmed = true
            }

            NumberAnimation {
                id: fill
                target: dot
                property: "progress"
                to: 1
                duration: dot.holdDuration
                easing.type: Easing.Linear
            }

            NumberAnimation {
                id: retreat
                target: dot
                property: "progress"
                to: 0
                duration: 120
                easing.type: Easing.OutQuad
            }

            // The hold's ring, from the top clockwise.
            Shape {
                objectName: "ring"
                anchors.centerIn: parent
                width: 14
                height: 14
                visible: dot.progress > 0 && !dot.showsArmed
                antialiasing: true

                ShapePath {
                    strokeColor: PanelPalette.withAlpha(PanelPalette.ink, 0.7)
                    strokeWidth: 1.5
                    fillColor: "transparent"
                    capStyle: ShapePath.FlatCap

                    PathAngleArc {
                        centerX: 7
                        centerY: 7
                        radiusX: 6.25
                        radiusY: 6.25
                        startAngle: -90
                        sweepAngle: 360 * dot.progress
                    }
                }
            }

            // The armed mark: a red disc with a white cross.
            Rectangle {
                objectName: "armed"
                anchors.centerIn: parent
                width: 14
                height: 14
                radius: 7
                color: PanelPalette.severityHigh
                opacity: dot.showsArmed ? 1 : 0
                scale: dot.showsArmed ? 1 : 0.5
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 180; easing.type: Easing.InOutQuad } }
                Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.InOutQuad } }

                Symbol {
                    anchors.centerIn: parent
                    glyph: "xmark"
                    size: 7
                    color: "white"
                }
            }

            // The hit area grows by 6 points on every side when the dot can hide.
            Item {
                objectName: "hitArea"
                anchors { fill: parent; margins: -6 }

                HoverHandler {
                    id: hover
                    onHoveredChanged: hovered ? dot.beginHold() : dot.cancelHold()
                }

                TapHandler {
                    onTapped: dot.click()
                }

                ToolTip.visible: dot.showsArmed && hover.hovered
                ToolTip.text: qsTr("Hide this story")

            }

            Rectangle {
                anchors.centerIn: parent
                width: 18
                height: 18
                radius: 9
                visible: dot.activeFocus
                color: "transparent"
                border.width: 1
                border.color: PanelPalette.accent
            }
        }
    }
}
