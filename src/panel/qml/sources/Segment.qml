import QtQuick
import QtQuick.Controls
import Pelmor

// One choice of a row of segments ("all", "some", "none"; "off", "on"): lit
// while `isCurrent`. Pressing a segment that is not current emits
// activated(); pressing the current one does nothing.
AbstractButton {
    id: segment

    property bool isCurrent

    signal activated()

    implicitHeight: 15
    leftPadding: 5
    rightPadding: 5
    topPadding: 0
    bottomPadding: 0
    focusPolicy: Qt.StrongFocus
    onClicked: if (!isCurrent) activated()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: isCurrent
    Accessible.onPressAction: clicked()

    contentItem: Text {
        textFormat: Text.PlainText
        text: segment.text
        font: PanelFonts.fixed(9)
        color: segment.isCurrent ? PanelPalette.ink
                                 : Qt.rgba(PanelPalette.ink3.r, PanelPalette.ink3.g, PanelPalette.ink3.b, 0.7)
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 3
        color: segment.isCurrent ? PanelPalette.selection : "transparent"
        border.width: segment.visualFocus ? 1 : 0
        border.color: PanelPalette.accent
    }

    LinkCursor { }
}
