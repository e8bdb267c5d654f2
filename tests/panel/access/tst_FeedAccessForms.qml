import QtQuick
import QtTest
import Pelmor
import PelmorTest
import "../qml"

// The feed forms' access over the real model, with a real secret store (a
// keyring of the test's own session): the add form keeps what it shows, and
// the edit form shows the kind of access, replaces or removes the secret,
// and never shows it back.
Item {
    id: root

    width: 340
    height: 560

    Component {
        id: addComponent
        AddFeedForm { width: 340; height: 560 }
    }

    Component {
        id: editComponent
        EditFeedForm { width: 340; height: 560 }
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }

    PanelTestCase {
        name: "FeedAccessForms"
        when: windowShown

        property var acme

        function init() {
            PanelFixture.clear()
            const id = PanelFixture.addCompany("Acme", "acme.example")
            PanelFixture.reload()
            acme = AppModel.companies.find(each => each.id === id)
        }

        function make(component, properties) {
            const form = createTemporaryObject(component, root, properties)
            waitForRendering(form)
            return form
        }

        function doneSpy(form) {
            return createTemporaryObject(spyComponent, root, { target: form, signalName: "done" })
        }

        function feedAt(url) {
            return AppModel.feeds.find(feed => feed.url === url)
        }

        function test_addKeepsWhatItShows() {
            const form = make(addComponent, { company: acme })
            const done = doneSpy(form)
            const bar = findChild(form, "bar")
            form.url = "https://ir.example/acme"
            form.auth = SourceAuth.SourceAuth.basic
            const user = findChild(form, "accessName")
            const password = findChild(form, "secret")
            compare(user.visible, true)
            compare(password.echoMode, TextInput.Password)
            compare(bar.hint, "Kept in the login keyring")

            user.forceActiveFocus()
            type("alice")
            compare(bar.isEnabled, false, "not without the password")
            password.forceActiveFocus()
            type("open sesame")
            click(findChild(bar, "actionButton"))

            tryCompare(done, "count", 1)
            compare(password.text, "", "wiped as the form closes")
            tryVerify(() => feedAt("https://ir.example/acme") !== undefined)
            const feed = feedAt("https://ir.example/acme")
            compare(feed.auth, SourceAuth.SourceAuth.basic)
            compare(feed.enabled, true)
            compare(PanelFixture.keptSecret(feed.id), "alice|open sesame")
        }

        function test_anOAuthAppIsOfferedButNotKept() {
            const form = make(addComponent, { company: acme })
            const bar = findChild(form, "bar")
            form.url = "https://graph.example/acme"
            form.auth = SourceAuth.SourceAuth.oauth
            compare(findChild(form, "secret").visible, false)
            compare(bar.hint, "OAuth apps are not supported yet")
            compare(bar.isEnabled, false)
            verify(findChild(form, "access").note.indexOf("Not supported yet") >= 0)
        }

        // The edit form shows the feed's kind of access, never its secret;
        // saving with nothing typed keeps the secret, a secret typed
        // replaces it, and an open feed's is removed.
        function test_editKeepsReplacesAndRemovesTheSecret() {
            const id = PanelFixture.addFeedWithSecret(acme.id, "https://wire.example/acme", SourceAuth.SourceAuth.bearer,
                                                      "", "t-1")
            PanelFixture.reload()
            const steps = [
                { auth: SourceAuth.SourceAuth.bearer, typed: "", kept: "|t-1" },
                { auth: SourceAuth.SourceAuth.bearer, typed: "t-2", kept: "|t-2" },
                { auth: SourceAuth.SourceAuth.none, typed: "", kept: "",
                  note: "Saving removes its secret from the login keyring." },
            ]
            for (const step of steps) {
                const form = make(editComponent, { company: acme, feed: AppModel.feed(id) })
                const done = doneSpy(form)
                const access = findChild(form, "access")
                const secret = findChild(form, "secret")
                compare(access.auth, AppModel.feed(id).auth, "the form opens on the feed's access")
                if (access.auth !== SourceAuth.SourceAuth.none) {
                    compare(secret.text, "", "a kept secret is never shown back")
                    compare(findChild(secret, "placeholder").text, "kept in the login keyring; type to replace")
                }
                access.auth = step.auth
                if (step.note)
                    verify(access.note.startsWith(step.note))
                if (step.typed.length > 0) {
                    secret.forceActiveFocus()
                    type(step.typed)
                }
                click(findChild(findChild(form, "bar"), "actionButton"))
                tryCompare(done, "count", 1)
                compare(PanelFixture.keptSecret(id), step.kept)
                tryVerify(() => AppModel.feed(id).auth === step.auth)
                form.destroy()
            }
        }

        function test_removingAFeedRemovesItsSecret() {
            const id = PanelFixture.addFeedWithSecret(acme.id, "https://wire.example/acme", SourceAuth.SourceAuth.apiKey,
                                                      "X-Wire-Key", "k-1")
            PanelFixture.reload()
            const form = make(editComponent, { company: acme, feed: AppModel.feed(id) })
            const done = doneSpy(form)
            operate(findChild(form, "askRemoval"), "press")
            verify(findChild(form, "warning").text.indexOf("login keyring") >= 0)
            click(findChild(form, "confirmRemoval"))
            compare(done.count, 1)
            tryVerify(() => AppModel.feed(id) === undefined)
            tryVerify(() => PanelFixture.keptSecret(id) === "", 5000, "the secret goes after the feed")
        }
    }
}
