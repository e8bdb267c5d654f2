import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// Edits a tracked company: its logo or tile colour, name, further names and
// links, and removes it after a confirmation that says what goes with it.
// The logo changes at once; everything else waits for Save.
FormPage {
    id: view

    required property company company

    property string name
    property string aliases
    property color tint
    property var links: []
    // As stored; a stored text the picker does not know (NotifyLevel.other)
    // is shown as "high", which it counts as, and kept unless another choice
    // is made.
    property int notifyLevel
    property int storedNotifyLevel
    property bool loaded: false
    property bool editingLogo: false
    property bool confirmingRemoval: false

    signal done()
    signal deleted()

    // Once per appearance: the company as stored, its links in the
    // standard entries.
    function load() {
        if (loaded)
            return
        loaded = true
        name = company.name
        tint = company.tint
        aliases = CompanyEditor.aliasesFor(company.id)
        storedNotifyLevel = CompanyEditor.notifyLevelFor(company.id)
        notifyLevel = storedNotifyLevel
        links = LinkEntries.merged(CompanyEditor.linksFor(company.id))
    }

    function save() {
        if (notifyLevel !== storedNotifyLevel)
            CompanyEditor.setNotifyLevel(company.id, notifyLevel)
        CompanyEditor.updateCompany(company.id, name.length > 0 ? name : company.name, aliases, tint, links)
        done()
    }

    function remove() {
        CompanyEditor.removeCompany(company.id)
        deleted()
    }

    // The confirmation is scrolled into view however it was asked for.
    onConfirmingRemovalChanged: if (confirmingRemoval) scroll.reveal(removal)
    Component.onCompleted: {
        load()
        if (confirmingRemoval)
            scroll.reveal(removal)
    }

    bar.cancelHelp: qsTr("Back to %1").arg(view.company.name)
    bar.title: qsTr("Save")
    onAccept: view.save()

    FormSection {
        label: qsTr("Logo")
        Layout.fillWidth: true

        RowLayout {
            spacing: PanelUnits.wideGap

            PlainButton {
                objectName: "logoTile"
                implicitWidth: 30
                implicitHeight: 30
                radius: 8
                ringOutset: 2
                help: qsTr("Change the logo")
                onClicked: view.editingLogo = !view.editingLogo

                FaviconTile {
                    size: 30
                    letter: (view.name.length > 0 ? view.name : view.company.name).charAt(0).toUpperCase()
                    tint: view.tint
                    logoPath: view.company.logoPath
                }
            }

            Text {
                textFormat: Text.PlainText
                text: view.company.logoPath.length > 0 ? qsTr("Image") : qsTr("Letter tile")
                font: PanelFonts.panelSecondary
                color: PanelPalette.ink2
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        LogoEditor {
            objectName: "logoEditor"
            visible: view.editingLogo
            opacity: view.editingLogo ? 1 : 0
            Layout.fillWidth: true
            Layout.topMargin: 6
            company: view.company
            tint: view.tint
            onChose: tint => view.tint = tint

            Behavior on opacity {
                NumberAnimation { duration: 150; easing.type: Easing.InOutQuad }
            }
        }
    }

    FormField {
        objectName: "name"
        label: qsTr("Display name")
        text: view.name
        onEdited: view.name = text
        Layout.fillWidth: true
    }

    FormField {
        objectName: "aliases"
        label: qsTr("Also match")
        placeholder: qsTr("Acme Corp, Acme Inc")
        note: qsTr("Extra names for the wire and Google News queries.")
        text: view.aliases
        onEdited: view.aliases = text
        Layout.fillWidth: true
    }

    FormSection {
        objectName: "notify"
        label: qsTr("Notify")
        note: qsTr("A desktop notification for each new story graded this high or higher.")
        Layout.fillWidth: true

        ChoicePicker {
            objectName: "notifyPicker"
            name: qsTr("Notify")
            Layout.fillWidth: true
            choices: [
                { value: NotifyLevel.NotifyLevel.high, label: qsTr("High only") },
                { value: NotifyLevel.NotifyLevel.notable, label: qsTr("High and notable") },
                { value: NotifyLevel.NotifyLevel.routine, label: qsTr("Everything") },
                { value: NotifyLevel.NotifyLevel.none, label: qsTr("Never") },
            ]
            value: view.notifyLevel === NotifyLevel.NotifyLevel.other ? NotifyLevel.NotifyLevel.high : view.notifyLevel
            onChosen: value => view.notifyLevel = value
        }
    }

    LinkFields {
        objectName: "links"
        drafts: view.links
        onEdit: drafts => view.links = drafts
        Layout.fillWidth: true
    }

    RemovalArea {
        id: removal

        objectName: "removal"
        title: qsTr("Remove company")
        Layout.fillWidth: true
        Layout.topMargin: 6
        confirming: view.confirmingRemoval
        warning: confirming ? CompanyForms.removalWarning(view.company.name,
                                                          AppModel.feedCountFor(view.company.id),
                                                          CompanyEditor.itemCount(view.company.id))
                            : ""
        onAsk: view.confirmingRemoval = true
        onKeep: view.confirmingRemoval = false
        onRemove: view.remove()
    }
}
