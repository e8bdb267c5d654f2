import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// A text of the footer with its tooltip; when `clickable`, a press (or
// Space, Enter, or the accessible press) emits activated().
Text {
    id: label
    textFormat: Text.PlainText

    property string help
    property bool clickable
    // Underlined with a dotted line.
    property bool dotted
    readonly property alias hovered: hover.hovered

    signal activated()

    font: PanelFonts.panelMeta
    color: PanelPalette.ink2
    // Gives way at its end when the footer is short of room.
    elide: Text.ElideRight
    maximumLineCount: 1
    Layout.minimumWidth: 0
    activeFocusOnTab: clickable

    Accessible.role: clickable ? Accessible.Button : Accessible.StaticText
    Accessible.name: text
    Accessible.description: help
    Accessible.onPressAction: if (clickable) activated()
    Keys.onReturnPressed: if (clickable) activated()
    Keys.onEnterPressed: if (clickable) activated()
    Keys.onSpacePressed: if (clickable) activated()

    HoverHandler {
        id: hover
        cursorShape: label.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    TapHandler {
        enabled: label.clickable
        onTapped: label.activated()
    }

    ToolTip.visible: hover.hovered && help.length > 0
    ToolTip.text: help
    ToolTip.delay: 600

    // The dotted underline.
    Row {
        visible: label.dotted
        anchors { left: parent.left; bottom: parent.bottom; bottomMargin: 1 }
        spacing: 1.5
        clip: true
        width: label.contentWidth

        Repeater {
            model: label.dotted ? Math.ceil(label.implicitWidth / 3) : 0
            Rectangle {
                width: 1.5
                height: 1
                color: label.color
            }
        }
    }

    FocusRing {}
}
