import QtQuick
import QtQuick.Layouts
import Pelmor

// A form section whose content is a one-line text field. `text` is the
// field's text; edited() follows the user's changes, so a form writes them
// back with `onEdited: draft.name = text`.
FormSection {
    id: formField

    property alias placeholder: field.placeholder
    property alias text: field.text
    readonly property alias field: field

    signal edited()

    PanelTextField {
        id: field

        Layout.fillWidth: true
        onTextEdited: formField.edited()
        Accessible.name: formField.label
    }
}
