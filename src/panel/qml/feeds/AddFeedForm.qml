import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// Adds a feed to a company by hand: a name, the address, its kind, and the
// access it needs. A feed that needs access is kept only once its secret is
// in the login keyring; the form waits for that, and says why when it
// cannot be, keeping what was typed. Typed secrets are wiped as it closes.
FormPage {
    id: form

    required property company company

    property alias name: nameField.text
    property alias url: urlField.text
    property int kind: SourceKind.SourceKind.press
    property alias auth: access.auth

    readonly property bool hasCredentials: FeedValues.hasCredentials(url)
    readonly property bool canAdd: url.length > 0 && !hasCredentials && access.isReady
                                   && auth !== SourceAuth.SourceAuth.oauth && access.pending === 0

    signal done()

    onUrlChanged: access.refusal = ""

    function add() {
        if (!canAdd)
            return
        if (auth === SourceAuth.SourceAuth.none) {
            if (FeedEditor.addFeed(company.id, kind, url, name))
                close()
            else
                access.refusal = FeedValues.accessRefusal(AccessOutcome.AccessOutcome.companyFull, company.name)
            return
        }
        access.waitFor(FeedEditor.addFeedWithAccess(company.id, kind, url, name, auth, access.name, access.secret))
    }

    function close() {
        access.clear()
        done()
    }

    Component.onDestruction: access.clear()

    bar.hint: access.refusal.length > 0 ? access.refusal
            : form.hasCredentials ? qsTr("A user name or password goes under Access, not in the address")
            : access.pending !== 0 ? qsTr("Keeping the secret in the login keyring…")
            : form.auth === SourceAuth.SourceAuth.oauth ? qsTr("OAuth apps are not supported yet")
            : form.auth === SourceAuth.SourceAuth.none ? qsTr("Fetched on the next scan")
            : qsTr("Kept in the login keyring")
    bar.cancelHelp: qsTr("Back to %1").arg(form.company.name)
    bar.title: qsTr("Add")
    bar.isEnabled: form.canAdd
    onCancel: form.close()
    onAccept: form.add()

    FormField {
        id: nameField
        label: qsTr("Name")
        placeholder: qsTr("Newsroom")
        Layout.fillWidth: true
    }

    FormField {
        id: urlField
        objectName: "url"
        label: qsTr("Feed or page URL")
        placeholder: qsTr("https://example.com/newsroom/feed.xml")
        note: qsTr("A feed if there is one. A page works too — it gets parsed.")
        Layout.fillWidth: true
    }

    FormSection {
        label: qsTr("Kind")
        Layout.fillWidth: true

        ChoicePicker {
            choices: FeedValues.kinds
            value: form.kind
            onChosen: value => form.kind = value
            name: qsTr("Kind")
        }
    }

    AccessSection {
        id: access
        companyName: form.company.name
        onSaved: form.close()
    }
}
