import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// Changes one feed: where its items come from (the company's news search or
// a feed address), its name, address, kind and access, or removes it after
// a confirmation. Saving an address another feed of the company already has
// is refused. The access shows its kind, never its secret: a secret typed
// replaces the kept one, an open feed's is removed, and the form waits for
// the login keyring before it is done, saying why when it could not.
FormPage {
    id: form

    required property sourceRecord feed
    required property company company

    // Where the items come from: "googleNews" or "rss".
    property string delivery
    property string name
    property string url
    property int kind

    readonly property bool isNewsSearch: delivery === "googleNews"
    readonly property string newsSearchURL: FeedValues.newsSearchURL(company.name, company.domain)
    readonly property string resolvedURL: isNewsSearch ? newsSearchURL : url.replace(/^[ \t]+|[ \t]+$/g, "")
    readonly property bool collides: resolvedURL.length > 0
                                     && AppModel.hasOtherFeedAt(feed.companyId, resolvedURL, feed.id)
    // What saving stores as the feed's access: a news search needs none.
    readonly property int savedAuth: isNewsSearch ? SourceAuth.SourceAuth.none : access.auth
    readonly property bool changesAccess: savedAuth !== feed.auth || (!isNewsSearch && access.changes)
    readonly property bool hasCredentials: FeedValues.hasCredentials(resolvedURL)
    readonly property bool canSave: resolvedURL.length > 0 && !collides && !hasCredentials && access.pending === 0
                                    && (isNewsSearch || (access.isReady && access.auth !== SourceAuth.SourceAuth.oauth))

    property bool confirmingRemoval: false

    signal done()

    function save() {
        if (!canSave)
            return
        if (!feed.id) {
            close()
            return
        }
        const savedKind = isNewsSearch ? SourceKind.SourceKind.googleNews : kind
        const title = isNewsSearch ? "Google News" : name
        if (changesAccess)
            access.waitFor(FeedEditor.updateFeedWithAccess(feed.id, savedKind, resolvedURL, title,
                                                         savedAuth, access.name, access.secret))
        else {
            FeedEditor.updateFeed(feed.id, savedKind, resolvedURL, title)
            close()
        }
    }

    function remove() {
        FeedEditor.removeFeed(feed.id)
        close()
    }

    function close() {
        access.clear()
        done()
    }

    onConfirmingRemovalChanged: if (confirmingRemoval) scroll.reveal(removal)
    Component.onDestruction: access.clear()

    // The address as it reads, or as it is when it does not decode.
    function withoutPercentEncoding(address) {
        try {
            return decodeURIComponent(address)
        } catch (error) {
            return address
        }
    }

    Component.onCompleted: {
        const newsSearch = feed.kind === SourceKind.SourceKind.googleNews
        delivery = newsSearch ? "googleNews" : "rss"
        name = feed.title
        url = feed.url
        kind = newsSearch ? SourceKind.SourceKind.press : feed.kind
        access.storedAuth = feed.auth
        access.auth = feed.auth
    }

    bar.hint: access.refusal.length > 0 ? access.refusal
            : form.collides ? FeedValues.accessRefusal(AccessOutcome.AccessOutcome.alreadyThere, form.company.name)
            : form.hasCredentials ? qsTr("A user name or password goes under Access, not in the address")
            : access.pending !== 0 ? qsTr("Keeping the secret in the login keyring…")
            : !form.isNewsSearch && access.auth === SourceAuth.SourceAuth.oauth ? qsTr("OAuth apps are not supported yet")
            : qsTr("Fetched as soon as you save")
    bar.cancelHelp: qsTr("Back to %1 feeds").arg(form.company.name)
    bar.title: qsTr("Save")
    bar.isEnabled: form.canSave
    onCancel: form.close()
    onAccept: form.save()

    FormSection {
        label: qsTr("Where the items come from")
        note: form.isNewsSearch
              ? qsTr("A Google News search for the company's name. It always returns something, which is why it is the fallback, and what it returns is whichever outlets Google ranked. Links go through Google's redirector rather than to the publisher.")
              : qsTr("A feed the site publishes itself. Narrower and slower moving than a search, and the only way to read a company's own words rather than coverage of them.")
        Layout.fillWidth: true

        SegmentedPicker {
            objectName: "delivery"
            color: PanelPalette.hdr
            currentFill: PanelPalette.bg
            name: qsTr("Where the items come from")
            choices: [{ value: "googleNews", text: qsTr("Google News") }, { value: "rss", text: qsTr("RSS feed") }]
            value: form.delivery
            onChose: value => form.delivery = value
        }
    }

    FormField {
        objectName: "name"
        visible: !form.isNewsSearch
        label: qsTr("Name")
        placeholder: qsTr("Newsroom")
        text: form.name
        onEdited: form.name = text
        Layout.fillWidth: true
    }

    FormField {
        objectName: "url"
        visible: !form.isNewsSearch
        label: qsTr("Feed URL")
        placeholder: qsTr("https://example.com/newsroom/feed.xml")
        note: qsTr("A feed if there is one. A page works too — it gets parsed.")
        text: form.url
        onEdited: form.url = text
        Layout.fillWidth: true
    }

    FormSection {
        visible: !form.isNewsSearch
        label: qsTr("Kind")
        note: qsTr("The tier sets how much weight this carries when it corroborates a story.")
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
        visible: !form.isNewsSearch
        companyName: form.company.name
        onSaved: form.close()
    }

    FormSection {
        visible: form.isNewsSearch
        label: qsTr("Search")
        note: qsTr("Rebuilt from the company's name, so renaming the company changes what it looks for.")
        Layout.fillWidth: true

        TextEdit {
            objectName: "search"
            textFormat: TextEdit.PlainText
            text: form.withoutPercentEncoding(form.newsSearchURL)
            font: PanelFonts.panelDetail
            color: PanelPalette.ink3
            readOnly: true
            selectByMouse: true
            selectByKeyboard: true
            wrapMode: TextEdit.WrapAnywhere
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    FormSection {
        visible: form.feed.failureCount > 0 && form.feed.lastError.length > 0
        label: qsTr("Last error")
        note: qsTr("Saving clears this and tries again.")
        Layout.fillWidth: true

        Text {
            textFormat: Text.PlainText
            text: form.feed.lastError
            font: PanelFonts.panelDetail
            color: PanelPalette.amber
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Last error: %1").arg(text)
        }
    }

    RemovalArea {
        id: removal

        objectName: "removal"
        title: qsTr("Remove feed")
        Layout.fillWidth: true
        Layout.topMargin: 6
        confirming: form.confirmingRemoval
        warning: FeedValues.needsSecret(form.feed.auth)
                 ? qsTr("The feed goes with the items it brought, and its secret leaves the login keyring.")
                 : qsTr("The feed goes with the items it brought.")
        onAsk: form.confirmingRemoval = true
        onKeep: form.confirmingRemoval = false
        onRemove: form.remove()
    }
}
