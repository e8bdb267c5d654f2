import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// A form section whose content is a one-line text field. The `placeholder`
// is drawn over the empty field (not the platform's placeholder) and lets
// clicks through. `text` is the field's text; edited() follows the user's
// changes, so a form writes them back with `onEdited: draft.name = text`.
FormSection {
    id: formField

    property string placeholder
    property alias text: field.text
    readonly property alias field: field

    signal edited()

    TextField {
        id: field

        Layout.fillWidth: true
        font: PanelFonts.system(11)
        color: PanelPalette.ink
        selectByMouse: true
        leftPadding: 5
        rightPadding: 5
        topPadding: 3
        bottomPadding: 3
        onTextEdited: formField.edited()

        Accessible.name: formField.label
        Accessible.description: formField.placeholder

        background: Rectangle {
            implicitHeight: 22
            radius: 4
            color: PanelPalette.bg
            border.width: 1
            border.color: field.activeFocus ? PanelPalette.accent : PanelPalette.line
        }

        Text {
            textFormat: Text.PlainText
            objectName: "placeholder"
            anchors { left: parent.left; right: parent.right; leftMargin: 5; rightMargin: 5
                      verticalCenter: parent.verticalCenter }
            elide: Text.ElideRight
            visible: field.text.length === 0 && field.preeditText.length === 0
            text: formField.placeholder
            font: field.font
            color: Qt.rgba(PanelPalette.ink3.r, PanelPalette.ink3.g, PanelPalette.ink3.b, 0.65)
        }
    }
}
