import QtQuick
import QtTest
import Pelmor

// The feed list and the feed forms over a stand-in for the model.
Item {
    id: root

    width: 340
    height: 480

    readonly property var acme: ({ id: 1, name: "Acme", domain: "acme.example", tint: "teal", logoPath: "" })

    function feed(id, companyId, url, kind) {
        return { id: id, companyId: companyId, kind: kind ?? SourceKind.SourceKind.press, url: url,
                 title: "", enabled: true, failureCount: 0, lastError: "" }
    }

    Component {
        id: stubModel
        QtObject {
            property var feeds: [
                root.feed(1, 1, "https://acme.example/feed.xml"),
                root.feed(2, 1, "https://acme.example/blog.xml"),
                root.feed(3, 2, "https://bolt.example/feed.xml"),
            ]
            property var calls: []
            function addFeed(companyId, kind, url, title) { calls.push(["addFeed", companyId, kind, url, title]) }
            function updateFeed(id, companyId, kind, url, title) {
                calls.push(["updateFeed", id, companyId, kind, url, title])
            }
            function setFeedEnabled(feed, enabled) { calls.push(["setFeedEnabled", feed.id, enabled]) }
        }
    }

    Component {
        id: addComponent
        AddFeedForm { width: 340; height: 480 }
    }

    Component {
        id: editComponent
        EditFeedForm { width: 340; height: 480 }
    }

    Component {
        id: listComponent
        FeedsView { width: 340; height: 480 }
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }

    TestCase {
        name: "FeedForms"
        when: windowShown

        function make(component, properties) {
            properties.appModel = createTemporaryObject(stubModel, root)
            const form = createTemporaryObject(component, root, properties)
            waitForRendering(form)
            return form
        }

        function test_listShowsOnlyTheCompanysFeeds() {
            const view = make(listComponent, { company: root.acme })
            compare(view.feeds.map(feed => feed.id), [1, 2])
            const edits = createTemporaryObject(spyComponent, root, { target: view, signalName: "editFeed" })
            const list = findChild(view, "list")
            const row = list.itemAtIndex(1)
            mouseClick(findChild(row, "edit"))
            compare(edits.signalArguments[0][0].id, 2)
            mouseClick(findChild(row, "switch"))
            compare(view.appModel.calls, [["setFeedEnabled", 2, false]])
        }

        function test_addPassesTheAddressAsTypedAndNothingOfTheSecret() {
            const form = make(addComponent, { company: root.acme })
            const done = createTemporaryObject(spyComponent, root, { target: form, signalName: "done" })
            const bar = findChild(form, "bar")
            compare(bar.isEnabled, false)

            form.url = "  "
            compare(bar.isEnabled, true, "spaces are an address as typed")
            form.auth = SourceAuth.SourceAuth.bearer
            const secret = findChild(form, "secret")
            compare(secret.visible, true)
            compare(secret.echoMode, TextInput.Password)
            compare(bar.hint, "The secret is not stored or sent")
            verify(findChild(form, "access").note.indexOf("Keychain") < 0)
            secret.forceActiveFocus()
            keyClick(Qt.Key_S)
            keyClick(Qt.Key_Return)

            compare(form.appModel.calls, [["addFeed", 1, SourceKind.SourceKind.press, "  ", ""]])
            compare(done.count, 1)
            compare(secret.text, "", "the secret is wiped as the form closes")
        }

        function test_escapeCancels() {
            const form = make(addComponent, { company: root.acme })
            const done = createTemporaryObject(spyComponent, root, { target: form, signalName: "done" })
            findChild(form, "url").field.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            compare(done.count, 1)
            compare(form.appModel.calls, [])
        }

        function test_edit_data() {
            return [
                { tag: "own address unchanged", url: "https://acme.example/feed.xml", collides: false,
                  saved: "https://acme.example/feed.xml" },
                { tag: "another feed's address", url: "https://acme.example/blog.xml", collides: true },
                { tag: "another company's address", url: "https://bolt.example/feed.xml", collides: false,
                  saved: "https://bolt.example/feed.xml" },
                { tag: "spaces and tabs around", url: " \thttps://acme.example/new.xml\t ", collides: false,
                  saved: "https://acme.example/new.xml" },
                { tag: "trimmed to another feed's", url: " https://acme.example/blog.xml ", collides: true },
                { tag: "empty", url: " \t", collides: false },
            ]
        }

        function test_edit(data) {
            const form = make(editComponent, { company: root.acme, feed: root.feed(1, 1, "https://acme.example/feed.xml") })
            const bar = findChild(form, "bar")
            form.url = data.url
            form.name = "Newsroom"
            compare(form.collides, data.collides)
            compare(bar.hint, data.collides ? "Acme already has this feed" : "Fetched as soon as you save")
            compare(bar.isEnabled, data.saved !== undefined)
            form.save()
            compare(form.appModel.calls,
                    data.saved === undefined ? [] : [["updateFeed", 1, 1, SourceKind.SourceKind.press, data.saved, "Newsroom"]])
        }

        function test_switchingToTheNewsSearchSavesIt() {
            const form = make(editComponent, { company: root.acme, feed: root.feed(1, 1, "https://acme.example/feed.xml") })
            compare(form.delivery, "rss")
            mouseClick(findChild(form, "segment-googleNews"))
            compare(form.delivery, "googleNews")
            compare(findChild(form, "url").visible, false)
            const search = FeedValues.newsSearchURL("Acme", "acme.example")
            verify(search.length > 0)
            compare(findChild(form, "search").text, decodeURIComponent(search))
            form.save()
            compare(form.appModel.calls,
                    [["updateFeed", 1, 1, SourceKind.SourceKind.googleNews, search, "Google News"]])
        }

        function test_aNewsSearchFeedOpensAsOne() {
            const form = make(editComponent, {
                company: root.acme, feed: root.feed(4, 1, "https://news.example/rss", SourceKind.SourceKind.googleNews) })
            compare(form.delivery, "googleNews")
            compare(form.kind, SourceKind.SourceKind.press)
        }
    }
}
