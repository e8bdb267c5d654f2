import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// Adds a company by its domain. Everything else may stay empty: "discover"
// looks at the site first and fills in the name and links it finds, in the
// background, so the form stays usable meanwhile.
Rectangle {
    id: view

    // A demonstration may open the form with a domain typed, and looking.
    property string domain: DemoSwitches.value("PELMOR_DEMO_DOMAIN")
    property string name
    property string aliases
    property var links: LinkEntries.standard()
    readonly property bool isDiscovering: preview.running
    property string discoveryNote

    readonly property bool isValidDomain: CompanyForms.isValidDomain(domain)
    readonly property bool canAdd: isValidDomain && !isDiscovering

    signal cancel()
    signal add(var draft)

    function discover() {
        if (!canAdd)
            return
        discoveryNote = ""
        preview.start(domain, name)
    }

    function submit() {
        if (canAdd)
            add(AppModel.companyDraft(domain, name, aliases, links))
    }

    color: PanelPalette.bg

    Component.onCompleted: {
        domainField.field.forceActiveFocus()
        if (DemoSwitches.isOn("PELMOR_DEMO_DISCOVER"))
            discover()
    }

    Keys.onEscapePressed: cancel()
    Keys.onReturnPressed: submit()
    Keys.onEnterPressed: submit()

    DiscoveryPreview {
        id: preview

        onFinished: (foundName, summary) => {
            if (view.name.length === 0 && foundName.length > 0)
                view.name = foundName
            view.links = preview.filled(view.links)
            view.discoveryNote = summary
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        FormScroll {
            objectName: "scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: fields.implicitHeight + 24

            ColumnLayout {
                id: fields

                x: 12
                y: 12
                width: parent.width - 24
                spacing: 12

                FormField {
                    id: domainField

                    objectName: "domain"
                    label: "Domain"
                    isRequired: true
                    placeholder: "example.com"
                    note: CompanyForms.domainNote(view.domain, view.discoveryNote)
                    text: view.domain
                    onEdited: view.domain = text
                    Layout.fillWidth: true

                    trailing: PlainTextButton {
                        objectName: "discover"
                        text: view.isDiscovering ? "looking…" : "discover"
                        textColor: enabled ? PanelPalette.accent : PanelPalette.ink3
                        enabled: view.canAdd
                        help: "Fill these in from the site"
                        Accessible.name: view.isDiscovering ? "Looking at the site" : "Discover from the site"
                        onClicked: view.discover()
                    }
                }

                ColumnLayout {
                    spacing: 8
                    Layout.fillWidth: true

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: PanelPalette.line
                    }

                    Text {
                        textFormat: Text.PlainText
                        text: "Leave these empty and they get found from the domain, along with the feeds and the logo."
                        font: PanelFonts.system(9.5)
                        color: PanelPalette.ink3
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                FormField {
                    objectName: "name"
                    label: "Display name"
                    placeholder: "Acme Corporation"
                    text: view.name
                    onEdited: view.name = text
                    Layout.fillWidth: true
                }

                FormField {
                    objectName: "aliases"
                    label: "Also match"
                    placeholder: "Acme Corp, Acme Inc"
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
        }

        FormActionBar {
            objectName: "bar"
            Layout.fillWidth: true
            canCancel: true
            cancelHelp: "Back to companies"
            title: "Add company"
            isEnabled: view.canAdd
            onCancel: view.cancel()
            onAction: view.submit()
        }
    }
}
