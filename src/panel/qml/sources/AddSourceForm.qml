import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// Adds an outlet to the list by hand: its domain, a name and a category.
// It fetches nothing; the outlet is on once added. done() leads back.
FormPage {
    id: form

    property string domain
    property string name
    property int category: SourceCategory.SourceCategory.trade

    signal done()

    readonly property var categories: [
        SourceCategory.SourceCategory.company, SourceCategory.SourceCategory.wire,
        SourceCategory.SourceCategory.national, SourceCategory.SourceCategory.trade,
        SourceCategory.SourceCategory.aggregator, SourceCategory.SourceCategory.uncategorised,
    ].map(category => ({ value: category, label: CatalogLabels.category(category) }))

    function add() {
        CatalogEditor.addCustomSource(domain, name, category)
        done()
    }

    bar.objectName: "actionBar"
    bar.hint: qsTr("Switched on once added")
    bar.cancelHelp: qsTr("Back to sources")
    bar.title: qsTr("Add")
    bar.isEnabled: form.domain.length > 0
    onCancel: form.done()
    onAccept: form.add()

    Text {
        textFormat: Text.PlainText
        text: qsTr("Adding an outlet here does not fetch it. The list decides which publishers are shown once an item has already arrived through a company's feeds. To pull from a site directly, add a feed to the company instead.")
        font: PanelFonts.panelNote
        color: PanelPalette.ink3
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    FormField {
        id: domainField

        objectName: "domainField"
        label: qsTr("Domain")
        placeholder: qsTr("supplychaindive.com")
        note: qsTr("Items are matched to a source by the domain that published them.")
        text: form.domain
        onEdited: form.domain = text
        Layout.fillWidth: true
        Component.onCompleted: field.forceActiveFocus()
    }

    FormField {
        objectName: "nameField"
        label: qsTr("Name")
        placeholder: qsTr("Trade Pub")
        text: form.name
        onEdited: form.name = text
        Layout.fillWidth: true
    }

    FormSection {
        label: qsTr("Category")
        note: qsTr("The tier sets how much weight this source carries when it corroborates a story.")
        Layout.fillWidth: true

        ChoicePicker {
            objectName: "categoryPicker"
            name: qsTr("Category")
            choices: form.categories
            value: form.category
            onChosen: value => form.category = value
        }
    }
}
