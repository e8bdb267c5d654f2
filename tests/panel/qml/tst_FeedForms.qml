import QtQuick
import QtTest
import Pelmor
import PelmorTest

// The feed list and the feed forms over the model, with what they save read
// back from the store: Acme has two feeds, Bolt one.
Item {
    id: root

    width: 340
    height: 480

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

        property var acme
        property var feedIds: []

        function init() {
            PanelFixture.clear()
            const acmeId = PanelFixture.addCompany("Acme", "acme.example")
            const boltId = PanelFixture.addCompany("Bolt", "bolt.example")
            feedIds = [PanelFixture.addFeed(acmeId, "https://acme.example/feed.xml"),
                       PanelFixture.addFeed(acmeId, "https://acme.example/blog.xml"),
                       PanelFixture.addFeed(boltId, "https://bolt.example/feed.xml")]
            PanelFixture.reload()
            acme = AppModel.companies.find(each => each.id === acmeId)
        }

        // Each feed of the store as "url kind title enabled", in order.
        function stored() {
            return PanelFixture.queryText("SELECT url || ' ' || kind || ' ' || title || ' ' || enabled FROM source ORDER BY id")
        }

        function acmeFeed(index) {
            return AppModel.feeds.find(feed => feed.id === feedIds[index])
        }

        function make(component, properties) {
            const form = createTemporaryObject(component, root, properties)
            waitForRendering(form)
            return form
        }

        function test_listShowsOnlyTheCompanysFeeds() {
            const view = make(listComponent, { company: acme })
            const list = findChild(view, "list")
            compare(list.count, 2)
            const edits = createTemporaryObject(spyComponent, root, { target: view, signalName: "editFeed" })
            const row = list.itemAtIndex(1)
            compare(row.feed.url, "https://acme.example/blog.xml")
            mouseClick(findChild(row, "edit"))
            compare(edits.signalArguments[0][0].id, feedIds[1])
            mouseClick(findChild(row, "switch"))
            compare(findChild(row, "switch").checked, false, "the switch moves on the click")
            compare(stored().split("\n")[1], "https://acme.example/blog.xml press  0")
        }

        // A keyboard user who switches a feed keeps the focus on its switch
        // through the reload that follows, and through any later one.
        function test_aSwitchKeepsItsFocusAcrossReloads() {
            const view = make(listComponent, { company: acme })
            const list = findChild(view, "list")
            const toggle = findChild(list.itemAtIndex(0), "switch")
            toggle.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(toggle.checked, false)
            wait(0)
            PanelFixture.failFeed(feedIds[0])
            PanelFixture.reload()
            compare(findChild(list.itemAtIndex(0), "failing").visible, true, "the reload reached the row")
            compare(findChild(list.itemAtIndex(0), "switch"), toggle)
            verify(toggle.activeFocus)
            compare(toggle.checked, false)
        }

        function test_addPassesTheAddressAsTyped() {
            const form = make(addComponent, { company: acme })
            const done = createTemporaryObject(spyComponent, root, { target: form, signalName: "done" })
            const bar = findChild(form, "bar")
            compare(bar.isEnabled, false)

            form.url = "https://alice:pw@acme.example/feed.xml"
            compare(bar.isEnabled, false, "no credentials in an address")
            compare(bar.hint, "A user name or password goes under Access, not in the address")
            form.url = "  "
            compare(bar.isEnabled, true, "spaces are an address as typed")
            compare(bar.hint, "Fetched on the next scan")
            findChild(form, "url").field.forceActiveFocus()
            keyClick(Qt.Key_Return)

            compare(stored().split("\n")[3], "   press  1")
            compare(done.count, 1)
        }

        // The tests' session has no secret store: a feed that needs access
        // is not added, and the form says so and keeps what was typed. Add
        // waits for a whole secret.
        function test_withoutASecretStoreAFeedNeedingAccessIsNotAdded() {
            const before = stored()
            const form = make(addComponent, { company: acme })
            const done = createTemporaryObject(spyComponent, root, { target: form, signalName: "done" })
            const bar = findChild(form, "bar")
            form.url = "https://wire.example/acme"
            form.auth = SourceAuth.SourceAuth.bearer
            compare(bar.hint, "Kept in the login keyring")
            verify(findChild(form, "access").note.indexOf("Keychain") < 0)
            const secret = findChild(form, "secret")
            compare(secret.visible, true)
            compare(secret.echoMode, TextInput.Password)
            compare(bar.isEnabled, false, "not without its token")

            secret.forceActiveFocus()
            for (const key of [Qt.Key_T, Qt.Key_1])
                keyClick(key)
            compare(bar.isEnabled, true)
            keyClick(Qt.Key_Return)

            tryCompare(bar, "hint", "No secret store is running: nothing was saved")
            compare(done.count, 0)
            compare(stored(), before)
            compare(secret.text, "t1", "what was typed stays for another try")
        }

        // A company keeps at most 200 feeds: one more is refused, and the
        // form stays with the address and says why until it changes.
        function test_aFullCompanyKeepsTheFormOpen() {
            for (let n = 2; n < 200; ++n)
                PanelFixture.addFeed(acme.id, "https://acme.example/feed" + n)
            const form = make(addComponent, { company: acme })
            const done = createTemporaryObject(spyComponent, root, { target: form, signalName: "done" })
            const bar = findChild(form, "bar")
            form.url = "https://acme.example/one-more"
            form.accept()

            compare(done.count, 0)
            compare(form.url, "https://acme.example/one-more")
            compare(bar.hint, "Not added: Acme has all the feeds it can keep")
            compare(PanelFixture.queryText("SELECT count(*) FROM source WHERE url LIKE '%one-more'"), "0")
            form.url = "https://acme.example/other"
            compare(bar.hint, "Fetched on the next scan")
        }

        function test_escapeCancelsAndWipesTheSecret() {
            const before = stored()
            const form = make(addComponent, { company: acme })
            const done = createTemporaryObject(spyComponent, root, { target: form, signalName: "done" })
            form.auth = SourceAuth.SourceAuth.bearer
            const secret = findChild(form, "secret")
            secret.forceActiveFocus()
            keyClick(Qt.Key_S)
            keyClick(Qt.Key_Escape)
            compare(done.count, 1)
            compare(stored(), before)
            compare(secret.text, "", "the secret is wiped as the form closes")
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
                { tag: "a password in the address", url: "https://alice:pw@acme.example/feed.xml", collides: false,
                  hint: "A user name or password goes under Access, not in the address" },
            ]
        }

        function test_edit(data) {
            const before = stored()
            const form = make(editComponent, { company: acme, feed: acmeFeed(0) })
            const bar = findChild(form, "bar")
            form.url = data.url
            form.name = "Newsroom"
            compare(form.collides, data.collides)
            compare(bar.hint, data.hint ? data.hint : data.collides ? "Acme already has this feed" : "Fetched as soon as you save")
            compare(bar.isEnabled, data.saved !== undefined)
            form.save()
            compare(stored().split("\n")[0],
                    data.saved === undefined ? before.split("\n")[0] : data.saved + " press Newsroom 1")
        }

        function test_switchingToTheNewsSearchSavesIt() {
            const form = make(editComponent, { company: acme, feed: acmeFeed(0) })
            compare(form.delivery, "rss")
            mouseClick(findChild(form, "segment-googleNews"))
            compare(form.delivery, "googleNews")
            compare(findChild(form, "url").visible, false)
            const search = FeedValues.newsSearchURL("Acme", "acme.example")
            verify(search.length > 0)
            compare(findChild(form, "search").text, decodeURIComponent(search))
            form.save()
            compare(stored().split("\n")[0], search + " google_news Google News 1")
        }

        function test_aNewsSearchFeedOpensAsOne() {
            PanelFixture.execute("UPDATE source SET kind = 'google_news', url = 'https://news.example/rss' WHERE id = "
                                 + feedIds[0])
            PanelFixture.reload()
            const form = make(editComponent, { company: acme, feed: acmeFeed(0) })
            compare(form.delivery, "googleNews")
            compare(form.kind, SourceKind.SourceKind.press)
        }
    }
}
