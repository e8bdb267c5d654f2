import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// Adds a company by its domain. Everything else may stay empty: "discover"
// looks at the site first and fills in the name and links it finds, in the
// background, so the form stays usable meanwhile. The form is done only when
// the company was stored; otherwise it stays, with what was typed and a note
// saying why.
FormPage {
    id: view

    // A demonstration may open the form with a domain typed, and looking.
    property string domain
    // Looks at the site as soon as the form opens.
    property bool discoversAtOnce: false
    property string name
    property string aliases
    property var links: LinkEntries.standard()
    readonly property bool isDiscovering: preview.running
    property string discoveryNote
    // Why the model did not add the company, until the domain changes.
    property string refusal

    readonly property bool isValidDomain: CompanyForms.isValidDomain(domain)
    readonly property bool canAdd: isValidDomain && !isDiscovering

    signal done()

    onDomainChanged: refusal = ""

    function discover() {
        if (!canAdd)
            return
        discoveryNote = ""
        preview.start(domain, name)
    }

    function submit() {
        if (!canAdd)
            return
        const outcome = CompanyEditor.addCompany(CompanyEditor.companyDraft(domain, name, aliases, links))
        refusal = CompanyForms.refusalNote(outcome)
        if (outcome === AddOutcome.AddOutcome.added)
            done()
    }

    Component.onCompleted: {
        domainField.field.forceActiveFocus()
        if (discoversAtOnce)
            discover()
    }

    DiscoveryPreview {
        id: preview

        onFinished: (foundName, summary) => {
            if (view.name.length === 0 && foundName.length > 0)
                view.name = foundName
            view.links = preview.filled(view.links)
            view.discoveryNote = summary
        }
    }

    bar.cancelHelp: qsTr("Back to companies")
    bar.title: qsTr("Add company")
    bar.isEnabled: view.canAdd
    onAccept: view.submit()

    FormField {
        id: domainField

        objectName: "domain"
        label: qsTr("Domain")
        isRequired: true
        placeholder: qsTr("example.com")
        note: view.refusal.length > 0 ? view.refusal : CompanyForms.domainNote(view.domain, view.discoveryNote)
        text: view.domain
        onEdited: view.domain = text
        Layout.fillWidth: true

        trailing: PanelButton {
            objectName: "discover"
            text: view.isDiscovering ? qsTr("looking…") : qsTr("discover")
            font: PanelFonts.panelMeta
            textColor: enabled ? PanelPalette.accent : PanelPalette.ink3
            enabled: view.canAdd
            help: qsTr("Fill these in from the site")
            name: view.isDiscovering ? qsTr("Looking at the site") : qsTr("Discover from the site")
            onClicked: view.discover()
        }
    }

    ColumnLayout {
        spacing: PanelUnits.wideGap
        Layout.fillWidth: true

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: PanelPalette.line
        }

        Text {
            textFormat: Text.PlainText
            text: qsTr("Leave these empty and they get found from the domain, along with the feeds and the logo.")
            font: PanelFonts.panelCaption
            color: PanelPalette.ink3
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    FormField {
        objectName: "name"
        label: qsTr("Display name")
        placeholder: qsTr("Acme Corporation")
        text: view.name
        onEdited: view.name = text
        Layout.fillWidth: true
    }

    FormField {
        objectName: "aliases"
        label: qsTr("Also match")
        placeholder: qsTr("Acme Corp, Acme Inc")
        text: view.aliases
        onEdited: view.aliases = text
        Layout.fillWidth: true
    }

    LinkFields {
        objectName: "links"
        drafts: view.links
        onEdit: drafts => view.links = drafts
        Layout.fillWidth: true
    }
}
