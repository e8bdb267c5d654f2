import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// Changes one feed: where its items come from (the company's news search or
// a feed address), its name, address and kind. Saving an address another
// feed of the company already has is refused.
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
    readonly property bool canSave: resolvedURL.length > 0 && !collides

    signal done()

    function save() {
        if (!canSave)
            return
        if (feed.id)
            AppModel.updateFeed(feed.id, feed.companyId, isNewsSearch ? SourceKind.SourceKind.googleNews : kind,
                                resolvedURL, isNewsSearch ? "Google News" : name)
        done()
    }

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
    }

    bar.hint: form.collides ? form.company.name + " already has this feed" : "Fetched as soon as you save"
    bar.cancelHelp: "Back to " + form.company.name + " feeds"
    bar.title: "Save"
    bar.isEnabled: form.canSave
    onCancel: form.done()
    onAccept: form.save()

    FormSection {
        label: "Where the items come from"
        note: form.isNewsSearch
              ? "A Google News search for the company's name. It always returns something, which is why it is the fallback, and what it returns is whichever outlets Google ranked. Links go through Google's redirector rather than to the publisher."
              : "A feed the site publishes itself. Narrower and slower moving than a search, and the only way to read a company's own words rather than coverage of them."
        Layout.fillWidth: true

        SegmentedPicker {
            objectName: "delivery"
            color: PanelPalette.hdr
            currentFill: PanelPalette.bg
            name: "Where the items come from"
            choices: [{ value: "googleNews", text: "Google News" }, { value: "rss", text: "RSS feed" }]
            value: form.delivery
            onChose: value => form.delivery = value
        }
    }

    FormField {
        objectName: "name"
        visible: !form.isNewsSearch
        label: "Name"
        placeholder: "Newsroom"
        text: form.name
        onEdited: form.name = text
        Layout.fillWidth: true
    }

    FormField {
        objectName: "url"
        visible: !form.isNewsSearch
        label: "Feed URL"
        placeholder: "https://example.com/newsroom/feed.xml"
        note: "A feed if there is one. A page works too — it gets parsed."
        text: form.url
        onEdited: form.url = text
        Layout.fillWidth: true
    }

    FormSection {
        visible: !form.isNewsSearch
        label: "Kind"
        note: "The tier sets how much weight this carries when it corroborates a story."
        Layout.fillWidth: true

        ChoicePicker {
            choices: FeedValues.kinds
            value: form.kind
            onChosen: value => form.kind = value
            name: "Kind"
        }
    }

    FormSection {
        visible: form.isNewsSearch
        label: "Search"
        note: "Rebuilt from the company's name, so renaming the company changes what it looks for."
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
        label: "Last error"
        note: "Saving clears this and tries again."
        Layout.fillWidth: true

        Text {
            textFormat: Text.PlainText
            text: form.feed.lastError
            font: PanelFonts.panelDetail
            color: PanelPalette.amber
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: "Last error: " + text
        }
    }
}
