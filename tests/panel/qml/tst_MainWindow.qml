import QtQuick
import QtTest
import Pelmor
import PelmorTest

// The panel's window: each command answers its shortcut anywhere in the
// window and its entry in the title bar's menu.
Item {
    Main {
        id: main

        visible: true

        // Inside the window, so that keys go where its shortcuts listen.
        PanelTestCase {
            name: "MainWindow"
            when: windowShown

            function init() {
                PanelFixture.clear()
                FloatOnTop.isFloating = false
                main.requestActivate()
                tryVerify(() => main.active)
            }

            function cleanup() {
                FloatOnTop.isFloating = false
            }

            function unreadItems() {
                return Number(PanelFixture.queryText("SELECT count(*) FROM item WHERE isRead = 0"))
            }

            function lastScanOf(acme) {
                return PanelFixture.queryText("SELECT coalesce(lastFetchAt, '') FROM source WHERE companyId = " + acme)
            }

            // Each command, with what shows it was carried out.
            function commands() {
                return [
                    { tag: "Rescan Now", key: Qt.Key_R, modifiers: Qt.ControlModifier,
                      before: acme => compare(lastScanOf(acme), ""),
                      after: acme => tryVerify(() => lastScanOf(acme) !== "", 10000) },
                    { tag: "Mark All Read", key: Qt.Key_K, modifiers: Qt.ControlModifier,
                      before: () => compare(unreadItems(), 2),
                      after: () => tryVerify(() => unreadItems() === 0) },
                    { tag: "Search", key: Qt.Key_F, modifiers: Qt.ControlModifier,
                      before: () => verify(!searchField() || !searchField().activeFocus),
                      after: () => tryVerify(() => searchField() && searchField().activeFocus) },
                    { tag: "Keep on Top", key: Qt.Key_T, modifiers: Qt.ControlModifier | Qt.AltModifier,
                      before: () => compare(FloatOnTop.isFloating, false),
                      after: () => compare(FloatOnTop.isFloating, true) },
                ]
            }

            function searchField() {
                return findChild(main, "searchField")
            }

            function prepare() {
                const acme = PanelFixture.addCompany("Acme", "acme.example")
                // An address no one answers: the scan records its failure.
                PanelFixture.addFeed(acme, "https://127.0.0.1:9/feed.xml")
                PanelFixture.addItem(acme, "Acme opens a plant", "reuters.com", 5)
                PanelFixture.addItem(acme, "Acme hires", "reuters.com", 9)
                PanelFixture.reload()
                return acme
            }

            function test_shortcut_data() {
                return commands()
            }

            function test_shortcut(data) {
                const acme = prepare()
                data.before(acme)
                keyClick(data.key, data.modifiers)
                data.after(acme)
            }

            function test_menuEntry_data() {
                return commands()
            }

            function test_menuEntry(data) {
                const acme = prepare()
                data.before(acme)
                const menu = main.titleBarMenu
                menu.popup()
                tryVerify(() => menu.opened)
                let entry = null
                for (let i = 0; i < menu.count; ++i) {
                    if (menu.itemAt(i).text === data.tag)
                        entry = menu.itemAt(i)
                }
                verify(entry, "the menu offers " + data.tag)
                click(entry)
                tryVerify(() => !menu.visible)
                data.after(acme)
            }
        }
    }
}
