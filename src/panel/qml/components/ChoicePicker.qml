import QtQuick
import QtQuick.Controls
import Pelmor

// A small pop-up picker over fixed `choices` ({ value, label } each). It
// shows the choice whose value equals `value`; a value in no choice selects
// nothing and shows an empty picker. Choosing emits chosen(value); the owner
// writes it back, so the picker always shows what is stored.
ComboBox {
    id: picker

    property var choices: []
    property var value
    property string name

    signal chosen(var value)

    readonly property int chosenIndex: choices.findIndex(choice => choice.value === value)

    model: choices
    textRole: "label"
    currentIndex: chosenIndex
    displayText: chosenIndex >= 0 ? choices[chosenIndex].label : ""
    font: PanelFonts.panelControl
    implicitHeight: 22
    leftPadding: 7
    focusPolicy: Qt.StrongFocus

    onActivated: index => {
        chosen(choices[index].value)
        // Back to what is stored, should the owner keep the old value.
        currentIndex = Qt.binding(() => chosenIndex)
    }

    Accessible.name: name
    Accessible.description: displayText

    contentItem: Text {
        textFormat: Text.PlainText
        // Clear of the indicator, which a mirrored layout puts on the left.
        leftPadding: picker.mirrored ? picker.indicator.width + 4 : 0
        rightPadding: picker.mirrored ? 0 : picker.indicator.width + 4
        text: picker.displayText
        font: picker.font
        color: PanelPalette.ink
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 150
        implicitHeight: 22
        radius: 5
        color: picker.down ? PanelPalette.selection : PanelPalette.bg
        border.width: 1
        border.color: picker.visualFocus ? PanelPalette.accent : PanelPalette.line
    }
}
