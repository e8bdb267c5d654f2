import QtQuick
import QtQuick.Controls
import Pelmor

// One button of the time-window bar: its short label on the selection fill
// when selected, its tooltip naming the whole window.
AbstractButton {
    id: button

    property int window
    property string label
    property string help
    property bool isSelected

    implicitHeight: 18
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    // The label first, as it shows, then the whole window: "12h, last 12 hours".
    Accessible.name: label + ", " + help.charAt(0).toLowerCase() + help.slice(1)
    Accessible.checkable: true
    Accessible.checked: isSelected
    Accessible.onPressAction: clicked()
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: help

    background: Rectangle {
        radius: 4
        color: button.isSelected ? PanelPalette.selection : "transparent"
        border.width: button.visualFocus ? 1 : 0
        border.color: PanelPalette.accent
    }

    contentItem: Text {
        textFormat: Text.PlainText
        text: button.label
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: PanelFonts.fixed(10, button.isSelected ? Font.DemiBold : Font.Normal)
        color: button.isSelected ? PanelPalette.accent : PanelPalette.ink2
    }
}
