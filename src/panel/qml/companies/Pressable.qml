import QtQuick
import QtQuick.Controls
import Pelmor

// An area that acts when pressed: by the pointer (with the link cursor), by
// Space or Enter once it has focus, or by the accessible press. `help` is
// its tooltip; `name` is what assistive technology reads (the help when
// not set). Its content is its children.
Item {
    id: area

    property string help
    property string name: help
    property bool showsFocus: true
    readonly property alias hovered: hover.hovered

    signal activated()

    activeFocusOnTab: enabled

    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.description: help !== name ? help : ""
    Accessible.onPressAction: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }

    TapHandler {
        onTapped: area.activated()
    }

    ToolTip.visible: hover.hovered && help.length > 0
    ToolTip.text: help
    ToolTip.delay: 600

    FocusRing {
        z: 1
        visible: area.showsFocus
    }
}
