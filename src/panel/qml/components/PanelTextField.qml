import QtQuick
import QtQuick.Controls
import Pelmor

// The panel's one-line text field in 11 points. Framed, it sits in a
// rounded border that turns to the accent while it has the focus; bare (a
// search), only the focus draws a ring. Its `placeholder` is drawn over it
// while it is empty (not the platform's: it lets clicks through) and is its
// accessible description.
TextField {
    id: field

    property string placeholder
    property bool framed: true
    property color placeholderColor: framed ? PanelPalette.placeholder : PanelPalette.ink3

    font: PanelFonts.panelControl
    color: PanelPalette.ink
    selectByMouse: true
    padding: 0
    leftPadding: framed ? 5 : 2
    rightPadding: framed ? 5 : 0
    topPadding: framed ? 3 : 0
    bottomPadding: framed ? 3 : 0

    Accessible.description: placeholder

    background: Rectangle {
        implicitHeight: field.framed ? 22 : 0
        radius: field.framed ? 4 : 3
        color: field.framed ? PanelPalette.bg : "transparent"
        border.width: field.framed || field.activeFocus ? 1 : 0
        border.color: field.activeFocus ? PanelPalette.accent : PanelPalette.line
    }

    Text {
        objectName: "placeholder"
        anchors { left: parent.left; right: parent.right; leftMargin: field.leftPadding; rightMargin: field.rightPadding
                  verticalCenter: parent.verticalCenter }
        visible: field.text.length === 0 && field.preeditText.length === 0
        textFormat: Text.PlainText
        text: field.placeholder
        font: field.font
        color: field.placeholderColor
        elide: Text.ElideRight
    }
}
