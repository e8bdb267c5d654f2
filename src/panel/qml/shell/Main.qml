import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Pelmor

// The one panel window, frameless: the title bar is drawn by the panel
// itself, the window edges resize it. The application places the window on
// the screen and shows it.
Window {
    id: window

    // For the window diagnostic.
    readonly property alias titleBarMenu: titleBar.menu
    // A right-to-left language (or -reverse) lays the whole panel out mirrored.
    readonly property bool isMirrored: Qt.application.layoutDirection === Qt.RightToLeft

    title: "Oxbell" // not translated: the product's name
    width: 340
    height: 800
    minimumWidth: 320
    minimumHeight: 420
    maximumWidth: 560
    flags: Qt.Window | Qt.FramelessWindowHint
    color: PanelPalette.hdr

    // The window commands: in the title bar's menu, and shortcuts anywhere
    // in the window.
    Action {
        id: rescanNow
        text: qsTr("Rescan Now")
        shortcut: "Ctrl+R"
        onTriggered: ScanSchedule.rescan()
    }
    Action {
        id: markAllRead
        text: qsTr("Mark All Read")
        shortcut: "Ctrl+K"
        onTriggered: AppModel.markAllRead()
    }
    Action {
        id: search
        text: qsTr("Search")
        shortcut: "Ctrl+F"
        onTriggered: panelView.openSearch()
    }
    Action {
        id: keepOnTop
        text: qsTr("Keep on Top")
        shortcut: "Ctrl+Alt+T"
        checkable: true
        checked: FloatOnTop.isFloating
        onToggled: FloatOnTop.isFloating = checked
    }

    TitleBar {
        id: titleBar
        LayoutMirroring.enabled: window.isMirrored
        LayoutMirroring.childrenInherit: true
        anchors { left: parent.left; right: parent.right; top: parent.top }
        window: window
        commands: [rescanNow, markAllRead, search, keepOnTop]
    }

    PanelView {
        id: panelView
        LayoutMirroring.enabled: window.isMirrored
        LayoutMirroring.childrenInherit: true
        anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: parent.bottom }
    }

    WindowEdges {
        anchors.fill: parent
        window: window
    }
}
