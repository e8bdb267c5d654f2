import QtQuick
import QtQuick.Controls
import Pelmor

// The title bar the panel draws itself: close and minimise at the left, the
// refresh button 6 points from the right edge. Dragging it moves the window;
// a right click opens the menu of window commands.
Rectangle {
    id: bar

    required property Window window
    // The window commands the menu offers.
    property list<Action> commands
    readonly property alias menu: menu
    readonly property alias refresh: refresh

    // A small round button whose glyph is drawn from short strokes at the
    // given angles: [45, -45] is a cross, [0] a bar.
    component WindowControl: PlainButton {
        id: control

        property var strokes: []

        implicitWidth: 16
        implicitHeight: 16
        radius: 8

        background: Rectangle {
            radius: control.radius
            color: PanelPalette.ink2
            opacity: control.down ? 0.25 : control.hovered ? 0.14 : 0
        }

        Repeater {
            model: control.strokes

            Rectangle {
                required property real modelData
                anchors.centerIn: parent
                width: 8
                height: 1.5
                radius: 0.75
                rotation: modelData
                color: PanelPalette.ink2
            }
        }
    }

    implicitHeight: 28
    color: PanelPalette.hdr


    MouseArea {
        id: drag

        // Where the press was, on screen, and where the window was then;
        // used when the window system cannot move the window itself.
        property point pressedAt
        property point windowAt
        property bool movingByHand: false

        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: mouse => {
            if (mouse.button === Qt.RightButton) {
                menu.popup()
                return
            }
            pressedAt = mapToGlobal(mouse.x, mouse.y)
            windowAt = Qt.point(bar.window.x, bar.window.y)
            movingByHand = !bar.window.startSystemMove()
        }
        onPositionChanged: mouse => {
            if (!movingByHand)
                return
            const at = mapToGlobal(mouse.x, mouse.y)
            bar.window.x = windowAt.x + at.x - pressedAt.x
            bar.window.y = windowAt.y + at.y - pressedAt.y
        }
        onReleased: movingByHand = false
    }

    Row {
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: PanelUnits.smallGap

        WindowControl {
            strokes: [45, -45]
            help: qsTr("Close")
            onClicked: bar.window.close()
        }

        WindowControl {
            strokes: [0]
            help: qsTr("Minimise")
            onClicked: bar.window.showMinimized()
        }
    }

    RefreshButton {
        id: refresh
        objectName: "refreshButton"

        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        scanning: ScanSchedule.isScanning
        lastScan: ScanSchedule.lastScan
        period: Preferences.scanPeriod
        onRescan: ScanSchedule.rescan()
    }

    CommandMenu {
        id: menu
    }
    Component.onCompleted: {
        for (let i = 0; i < commands.length; ++i)
            menu.addAction(commands[i])
    }

    Hairline {}
}
