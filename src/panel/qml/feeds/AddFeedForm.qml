import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// Adds a feed to a company by hand: a name, the address, its kind, and the
// access it would need. The access choice and the secret are only shown:
// neither is stored nor sent, and the secret is wiped when the form closes.
FormPage {
    id: form

    required property company company

    property alias name: nameField.text
    property alias url: urlField.text
    property int kind: SourceKind.SourceKind.press
    property int auth: SourceAuth.SourceAuth.none
    property alias secret: secretField.text

    readonly property bool canAdd: url.length > 0
    // The company keeps as many feeds as it may: the form stays with what
    // was typed until the address changes.
    property bool refused: false

    signal done()

    onUrlChanged: refused = false

    function add() {
        if (!canAdd)
            return
        if (!AppModel.addFeed(company.id, kind, url, name)) {
            refused = true
            return
        }
        close()
    }

    function close() {
        secretField.clear()
        done()
    }

    function accessNote(auth) {
        switch (auth) {
        case SourceAuth.SourceAuth.contactEmail:
            return "SEC EDGAR requires a contact address in the request header."
        case SourceAuth.SourceAuth.apiKey:
            return "Paid wire APIs — AP Content API, Reuters Connect."
        case SourceAuth.SourceAuth.bearer:
            return "X requires a paid tier. The token is not stored: nothing here keeps it."
        case SourceAuth.SourceAuth.oauth:
            return "Facebook and Instagram need an approved app and a page token."
        }
        return "RSS, Atom, JSON Feed or a sitemap. Nothing to store."
    }

    function secretPlaceholder(auth) {
        switch (auth) {
        case SourceAuth.SourceAuth.contactEmail:
            return "newsdesk@example.com"
        case SourceAuth.SourceAuth.apiKey:
            return "key"
        case SourceAuth.SourceAuth.bearer:
            return "token"
        case SourceAuth.SourceAuth.oauth:
            return "client id"
        }
        return ""
    }

    Component.onDestruction: secretField.clear()

    bar.hint: form.refused ? qsTr("Not added: %1 has all the feeds it can keep").arg(form.company.name)
            : form.auth === SourceAuth.SourceAuth.none ? "Fetched on the next scan" : "The secret is not stored or sent"
    bar.cancelHelp: "Back to " + form.company.name
    bar.title: "Add"
    bar.isEnabled: form.canAdd
    onCancel: form.close()
    onAccept: form.add()

    FormField {
        id: nameField
        label: "Name"
        placeholder: "Newsroom"
        Layout.fillWidth: true
    }

    FormField {
        id: urlField
        objectName: "url"
        label: "Feed or page URL"
        placeholder: "https://example.com/newsroom/feed.xml"
        note: "A feed if there is one. A page works too — it gets parsed."
        Layout.fillWidth: true
    }

    FormSection {
        label: "Kind"
        Layout.fillWidth: true

        ChoicePicker {
            choices: FeedValues.kinds
            value: form.kind
            onChosen: value => form.kind = value
            name: "Kind"
        }
    }

    FormSection {
        objectName: "access"
        label: "Access"
        note: form.accessNote(form.auth)
        Layout.fillWidth: true

        ColumnLayout {
            spacing: PanelUnits.gap
            Layout.fillWidth: true

            ChoicePicker {
                objectName: "auth"
                choices: FeedValues.auths
                value: form.auth
                onChosen: value => form.auth = value
                name: "Access"
            }

            PanelTextField {
                id: secretField
                objectName: "secret"
                visible: form.auth !== SourceAuth.SourceAuth.none
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
                placeholder: form.secretPlaceholder(form.auth)
                Layout.fillWidth: true
                Accessible.name: "Secret, not stored"
            }
        }
    }
}
