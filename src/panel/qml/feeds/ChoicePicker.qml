import QtQuick
import QtQuick.Controls
import Pelmor

// A small drop-down list of `choices` ({ value, text }) showing the one whose
// value is `value`; chose(value) tells the user's pick. Give it an
// accessible name, as it shows no label of its own.
ComboBox {
    id: picker

    property var choices: []
    property var value

    signal chose(var value)

    model: choices
    textRole: "text"
    valueRole: "value"
    currentIndex: choices.findIndex(choice => choice.value === value)
    font: PanelFonts.system(11)
    implicitHeight: 22
    leftPadding: 6
    onActivated: index => chose(choices[index].value)

    background: Rectangle {
        implicitWidth: 150
        radius: 4
        color: picker.down ? PanelPalette.hover : PanelPalette.bg
        border.width: 1
        border.color: picker.visualFocus ? PanelPalette.accent : PanelPalette.line
    }

    contentItem: Text {
        text: picker.displayText
        font: picker.font
        color: PanelPalette.ink
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        leftPadding: 6
        rightPadding: picker.indicator.width + 4
    }

    indicator: Symbol {
        x: picker.width - width - 6
        y: (picker.height - height) / 2
        name: "chevron.down"
        size: 8
        color: PanelPalette.ink2
    }

    delegate: ItemDelegate {
        required property var modelData
        required property int index

        width: picker.width
        implicitHeight: 22
        padding: 6
        highlighted: picker.highlightedIndex === index
        contentItem: Text {
            text: modelData.text
            font: picker.font
            color: PanelPalette.ink
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: highlighted ? PanelPalette.selection : PanelPalette.bg
        }
        Accessible.name: modelData.text
    }

    Accessible.description: displayText
}
