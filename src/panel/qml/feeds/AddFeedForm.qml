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
    readonly property alias access: access

    // The model's number of the feed being kept, while it is.
    property int pending: 0
    // Why the feed was not added, until what was typed changes.
    property string refusal

    readonly property bool hasCredentials: FeedValues.hasCredentials(url)
    readonly property bool canAdd: url.length > 0 && !hasCredentials && access.isReady
                                   && auth !== SourceAuth.SourceAuth.oauth && pending === 0

    signal done()

    onUrlChanged: refusal = ""
    onAuthChanged: refusal = ""

    function add() {
        if (!canAdd)
            return
        if (auth === SourceAuth.SourceAuth.none) {
            if (AppModel.addFeed(company.id, kind, url, name))
                close()
            else
                refusal = FeedValues.accessRefusal(AccessOutcome.AccessOutcome.companyFull, company.name)
            return
        }
        pending = AppModel.addFeedWithAccess(company.id, kind, url, name, auth, access.name, access.secret)
    }

    function close() {
        access.clear()
        done()
    }

    Connections {
        target: AppModel

        function onAccessSaved(request, outcome) {
            if (request !== form.pending)
                return
            form.pending = 0
            if (outcome === AccessOutcome.AccessOutcome.saved)
                form.close()
            else
                form.refusal = FeedValues.accessRefusal(outcome, form.company.name)
        }
    }

    Component.onDestruction: access.clear()

    bar.hint: form.refusal.length > 0 ? form.refusal
            : form.hasCredentials ? qsTr("A user name or password goes under Access, not in the address")
            : form.pending !== 0 ? qsTr("Keeping the secret in the login keyring…")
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
        placeholder: "https://example.com/newsroom/feed.xml"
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
    }
}
