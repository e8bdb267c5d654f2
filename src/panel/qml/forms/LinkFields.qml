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
            label: LinkEntries.title(draft.kind, draft.label)
            placeholder: LinkEntries.placeholder(draft.kind)
            text: draft.url
            onEdited: fields.edit(LinkEntries.withUrl(fields.drafts, index, text))

            trailing: PanelButton {
                objectName: "remove"
                look: "symbol"
                implicitWidth: 14
                implicitHeight: 18
                visible: !LinkEntries.isStandard(entry.draft.kind)
                symbol: "minus"
                help: qsTr("Remove this link")
                name: qsTr("Remove the link %1").arg(entry.label)
                onClicked: fields.edit(LinkEntries.removing(fields.drafts, entry.draft.id))
            }

            PanelTextField {
                objectName: "linkLabel"
                visible: entry.isCustom
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: entry.draft.label
                placeholder: qsTr("What to call it")
                onTextEdited: fields.edit(LinkEntries.withLabel(fields.drafts, entry.index, text))
                Accessible.name: qsTr("What to call the link")
            }
        }
    }

    PanelButton {
        objectName: "addLink"
        visible: !fields.isChoosing
        text: qsTr("Add a link")
        font: PanelFonts.panelSecondary
        textColor: PanelPalette.ink2
        symbol: "plus"
        symbolSize: 9
        symbolColor: PanelPalette.ink2
        onClicked: {
            fields.isChoosing = true
            choices.itemAt(0).forceActiveFocus()
        }
    }
    Flow {
        objectName: "chooser"
        visible: fields.isChoosing
        spacing: PanelUnits.gap
        Layout.fillWidth: true

        Text {
            textFormat: Text.PlainText
            height: 20
            verticalAlignment: Text.AlignVCenter
            text: qsTr("ADD A LINK")
            font: PanelFonts.panelLabel
            color: PanelPalette.ink3
            Accessible.role: Accessible.Heading
            Accessible.name: qsTr("Add a link")
        }

        Repeater {
            id: choices

            model: LinkEntries.addable

            PanelButton {
                required property int modelData
                objectName: "add-" + modelData
                text: LinkEntries.choiceLabel(modelData)
                name: qsTr("Add a %1 link").arg(text)
                font: PanelFonts.panelSecondary
                textColor: PanelPalette.ink
                implicitHeight: 20
                horizontalPadding: 7
                radius: 5
                fill: down || hovered ? PanelPalette.selection : PanelPalette.hdr
                onClicked: {
                    fields.edit(LinkEntries.adding(fields.drafts, modelData))
                    fields.isChoosing = false
                    // The new entry takes the focus, which scrolls it into view.
                    entries.itemAt(entries.count - 1).field.forceActiveFocus()
                }
                Keys.onEscapePressed: fields.isChoosing = false
            }
        }
    }
}
