import QtQuick
import QtQuick.Layouts
import Pelmor

// The access a feed needs, as the feed forms take it: its kind, and the
// secret that goes to the login keyring, with the user name or the header a
// key goes in beside it for the kinds that take one. A kept secret is never
// shown back: with `storedAuth`, the section says one is kept, and fields
// left empty keep it. A form hands the model's number of its request to
// `waitFor`; the section follows it to saved(), or to a `refusal` saying why
// nothing was saved.
FormSection {
    id: access

    property int auth: SourceAuth.SourceAuth.none
    // The access the feed has; none for a new feed.
    property int storedAuth: SourceAuth.SourceAuth.none
    readonly property alias name: nameField.text
    readonly property alias secret: secretField.text

    readonly property bool takesSecret: FeedValues.needsSecret(auth)
    readonly property bool keepsSecret: takesSecret && auth === storedAuth && name.length === 0 && secret.length === 0
    // Whether what the section shows can be saved.
    readonly property bool isReady: auth === SourceAuth.SourceAuth.none || keepsSecret
                                    || FeedValues.isSendable(auth, name, secret)
    // Whether saving changes the access.
    readonly property bool changes: auth !== storedAuth || (takesSecret && !keepsSecret)

    // The feed's company, named in a refusal.
    property string companyName
    // The model's number of the request being saved, while it is.
    property int pending: 0
    // Why the form saved nothing, until the kind of access changes.
    property string refusal

    signal saved()

    function waitFor(request) {
        refusal = ""
        pending = request
    }

    // Nothing typed stays once the form is done.
    function clear() {
        nameField.clear()
        secretField.clear()
    }

    function kindNote() {
        switch (auth) {
        case SourceAuth.SourceAuth.contactEmail:
            return qsTr("SEC EDGAR requires a contact address in the request header.")
        case SourceAuth.SourceAuth.apiKey:
            return qsTr("Paid wire APIs — AP Content API, Reuters Connect. Sent as X-Api-Key unless you name the header.")
        case SourceAuth.SourceAuth.bearer:
            return qsTr("X requires a paid tier.")
        case SourceAuth.SourceAuth.basic:
            return qsTr("A private investor-relations or intranet feed.")
        case SourceAuth.SourceAuth.oauth:
            return qsTr("Facebook and Instagram need an approved app and a page token. Not supported yet: nothing is stored for it.")
        }
        return FeedValues.needsSecret(storedAuth) ? qsTr("Saving removes its secret from the login keyring.")
                                                  : qsTr("RSS, Atom, JSON Feed or a sitemap. Nothing to store.")
    }

    function secretPlaceholder() {
        if (auth === storedAuth)
            return qsTr("kept in the login keyring; type to replace")
        switch (auth) {
        case SourceAuth.SourceAuth.contactEmail:
            return "newsdesk@example.com" // not translated
        case SourceAuth.SourceAuth.apiKey:
            return qsTr("key")
        case SourceAuth.SourceAuth.bearer:
            return qsTr("token")
        }
        return qsTr("password")
    }

    objectName: "access"
    label: qsTr("Access")
    note: takesSecret ? kindNote() + " " + qsTr("Kept in the login keyring, sent only to the feed's own site, never stored in the database.")
                      : kindNote()
    Layout.fillWidth: true

    onAuthChanged: {
        clear()
        refusal = ""
    }

    Connections {
        target: FeedEditor

        function onAccessSaved(request, outcome) {
            if (request !== access.pending)
                return
            access.pending = 0
            if (outcome === AccessOutcome.AccessOutcome.saved)
                access.saved()
            else
                access.refusal = FeedValues.accessRefusal(outcome, access.companyName)
        }
    }

    ColumnLayout {
        spacing: PanelUnits.gap
        Layout.fillWidth: true

        ChoicePicker {
            objectName: "auth"
            choices: FeedValues.auths
            value: access.auth
            onChosen: value => access.auth = value
            name: qsTr("Access")
        }

        PanelTextField {
            id: nameField

            objectName: "accessName"
            readonly property bool isUser: access.auth === SourceAuth.SourceAuth.basic
            visible: isUser || access.auth === SourceAuth.SourceAuth.apiKey
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            placeholder: isUser ? (access.auth === access.storedAuth ? qsTr("user name, kept; type to replace")
                                                                      : qsTr("user name"))
                                : "X-Api-Key" // not translated
            Layout.fillWidth: true
            Accessible.name: isUser ? qsTr("User name") : qsTr("Header the key is sent in")
        }

        PanelTextField {
            id: secretField

            objectName: "secret"
            visible: access.takesSecret
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
            placeholder: access.secretPlaceholder()
            Layout.fillWidth: true
            Accessible.name: qsTr("Secret, kept in the login keyring")
        }
    }
}
