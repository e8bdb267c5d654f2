import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// A company's links as editable entries: one field per entry (custom ones
// also named), entries beyond the standard kinds removable, and a chooser
// that adds an entry of a further kind. Every change comes out of edit()
// as the new list; the form keeps it and hands it back in `drafts`.
ColumnLayout {
    id: fields

    property var drafts: []
    property bool isChoosing: false

    signal edit(var drafts)

    spacing: 12

    Repeater {
        id: entries

        // By position, so that typing (which hands back a new list of the
        // same length) keeps the fields and their focus.
        model: fields.drafts.length

        FormField {
            id: entry

            required property int index
            readonly property var draft: fields.drafts[index]
            readonly property bool isCustom: draft.kind === LinkKind.LinkKind.custom

            objectName: "link-" + index
            Layout.fillWidth: true
            label: LinkEntries.title(draft)
            placeholder: LinkEntries.placeholder(draft.kind)
            text: draft.url
            onEdited: fields.edit(LinkEntries.withUrl(fields.drafts, index, text))

            trailing: SymbolButton {
                objectName: "remove"
                visible: !LinkEntries.isStandard(entry.draft.kind)
                symbol: "minus"
                help: "Remove this link"
                Accessible.name: "Remove the link " + entry.label
                onClicked: fields.edit(LinkEntries.removing(fields.drafts, entry.draft.id))
            }

            TextField {
                id: labelField

                objectName: "linkLabel"
                visible: entry.isCustom
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: entry.draft.label
                placeholderText: "What to call it"
                placeholderTextColor: Qt.rgba(PanelPalette.ink3.r, PanelPalette.ink3.g, PanelPalette.ink3.b, 0.65)
                font: PanelFonts.system(11)
                color: PanelPalette.ink
                selectByMouse: true
                leftPadding: 5
                rightPadding: 5
                topPadding: 3
                bottomPadding: 3
                onTextEdited: fields.edit(LinkEntries.withLabel(fields.drafts, entry.index, text))
                Accessible.name: "What to call the link"

                background: Rectangle {
                    implicitHeight: 22
                    radius: 4
                    color: PanelPalette.bg
                    border.width: 1
                    border.color: labelField.activeFocus ? PanelPalette.accent : PanelPalette.line
                }
            }
        }
    }

    AbstractButton {
        id: addLink

        objectName: "addLink"
        visible: !fields.isChoosing
        focusPolicy: Qt.StrongFocus
        padding: 0
        onClicked: {
            fields.isChoosing = true
            choices.itemAt(0).forceActiveFocus()
        }

        contentItem: Row {
            spacing: 6

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "plus"
                size: 9
                color: PanelPalette.ink2
            }

            Text {
                textFormat: Text.PlainText
                text: "Add a link"
                font: PanelFonts.system(10)
                color: PanelPalette.ink2
            }
        }

        background: Rectangle {
            color: "transparent"
            radius: 2
            border.width: addLink.visualFocus ? 1 : 0
            border.color: PanelPalette.accent
        }

        LinkCursor {}

        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Accessible.role: Accessible.Button
        Accessible.name: "Add a link"
        Accessible.onPressAction: clicked()
    }

    Flow {
        objectName: "chooser"
        visible: fields.isChoosing
        spacing: 6
        Layout.fillWidth: true

        Text {
            textFormat: Text.PlainText
            height: 20
            verticalAlignment: Text.AlignVCenter
            text: "ADD A LINK"
            font: PanelFonts.panelLabel
            color: PanelPalette.ink3
            Accessible.role: Accessible.Heading
            Accessible.name: "Add a link"
        }

        Repeater {
            id: choices

            model: LinkEntries.addable

            AbstractButton {
                id: choice

                required property int modelData

                objectName: "add-" + modelData
                text: LinkEntries.choiceLabel(modelData)
                focusPolicy: Qt.StrongFocus
                implicitHeight: 20
                leftPadding: 7
                rightPadding: 7
                onClicked: {
                    fields.edit(LinkEntries.adding(fields.drafts, modelData))
                    fields.isChoosing = false
                    // The new entry takes the focus, which scrolls it into view.
                    entries.itemAt(entries.count - 1).field.forceActiveFocus()
                }

                contentItem: Text {
                    textFormat: Text.PlainText
                    text: choice.text
                    font: PanelFonts.system(10)
                    color: PanelPalette.ink
                    verticalAlignment: Text.AlignVCenter
                }

                background: Rectangle {
                    radius: 5
                    color: choice.down || choice.hovered ? PanelPalette.selection : PanelPalette.hdr
                    border.width: choice.visualFocus ? 1 : 0
                    border.color: PanelPalette.accent
                }

                LinkCursor {}

                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                Keys.onEscapePressed: fields.isChoosing = false
                Accessible.role: Accessible.Button
                Accessible.name: "Add a " + text + " link"
                Accessible.onPressAction: clicked()
            }
        }
    }
}
