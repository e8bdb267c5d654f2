import QtQuick
import QtTest
import Pelmor
import PelmorTest

// The settings screen over a model of its own: value labels, pickers over
// stored values in and out of their lists, the hidden-items row and the
// guarded clearing of every stored item.
Item {
    id: root

    width: 340
    height: 900

    Component {
        id: viewComponent
        SettingsView {
            width: 340
            height: 900
        }
    }

    TestCase {
        name: "SettingsView"
        when: windowShown

        function findText(item, text) {
            if (item.text === text)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findText(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        function test_minuteLabels_data() {
            return [
                { tag: "5", minutes: 5, label: "5 minutes" },
                { tag: "59", minutes: 59, label: "59 minutes" },
                { tag: "60", minutes: 60, label: "1 hour" },
                { tag: "90", minutes: 90, label: "1 hour" },
                { tag: "240", minutes: 240, label: "4 hours" },
            ]
        }

        function test_minuteLabels(data) {
            compare(SettingsLabels.minutes(data.minutes), data.label)
        }

        function test_retentionLabels_data() {
            return [
                { tag: "0", days: 0, label: "Forever" },
                { tag: "7", days: 7, label: "A week" },
                { tag: "30", days: 30, label: "A month" },
                { tag: "90", days: 90, label: "90 days" },
                { tag: "180", days: 180, label: "Six months" },
                { tag: "365", days: 365, label: "A year" },
            ]
        }

        function test_retentionLabels(data) {
            compare(SettingsLabels.retention(data.days), data.label)
        }

        function test_lastScan_data() {
            const now = new Date(2025, 2, 5, 14, 0, 0)
            return [
                { tag: "no scan", last: new Date(NaN), now: now, text: "never" },
                { tag: "30 seconds", last: new Date(now.getTime() - 30000), now: now, text: "just now" },
                { tag: "75 minutes", last: new Date(now.getTime() - 75 * 60000), now: now, text: "1h ago" },
                { tag: "ahead", last: new Date(now.getTime() + 60000), now: now, text: "just now" },
            ]
        }

        function test_lastScan(data) {
            compare(SettingsLabels.lastScan(data.last, data.now), data.text)
        }

        function test_statistics() {
            const view = createTemporaryObject(viewComponent, root)
            compare(findChild(view, "lastScan").value, "never")
            compare(findChild(view, "failingFeeds").visible, false)
            const sources = findText(view, "Sources on").parent
            const on = AppModel.catalog.filter(record => record.enabled).length
            compare(sources.value, on + " of " + AppModel.catalog.length)
        }

        function test_pickerShowsTheStoredChoice() {
            Preferences.scanIntervalMinutes = 60
            const view = createTemporaryObject(viewComponent, root)
            const picker = findChild(view, "intervalPicker")
            compare(picker.displayText, "1 hour")

            picker.activated(4)
            compare(Preferences.scanIntervalMinutes, 240)
            compare(picker.displayText, "4 hours")
        }

        function test_storedValueInNoListSelectsNothing() {
            Preferences.scanIntervalMinutes = 20
            const view = createTemporaryObject(viewComponent, root)
            const picker = findChild(view, "intervalPicker")
            compare(picker.currentIndex, -1)
            compare(picker.displayText, "")
            compare(Preferences.scanIntervalMinutes, 20)
            Preferences.scanIntervalMinutes = 15
        }

        function test_foreverStoresZero() {
            const view = createTemporaryObject(viewComponent, root)
            const picker = findChild(view, "retentionPicker")
            picker.activated(5)
            compare(Preferences.retentionDays, 0)
            compare(picker.displayText, "Forever")
            picker.activated(1)
            compare(Preferences.retentionDays, 30)
        }

        function test_hiddenItemsRowAndClearing() {
            const view = createTemporaryObject(viewComponent, root)
            const showHidden = findChild(view, "showHidden")
            compare(showHidden.visible, false)

            const acme = PanelFixture.addCompany("Acme", "acme.example")
            const ids = [1, 2, 3, 4].map(n => PanelFixture.addItem(acme, "Acme news " + n, "reuters.com", n))
            AppModel.setHidden(true, ids.slice(0, 3))
            tryCompare(showHidden, "visible", true)
            compare(showHidden.text, "Show 3 hidden")

            mouseClick(showHidden)
            compare(AppModel.hiddenItemCount(), 0)
            compare(showHidden.visible, false)

            // Clearing asks first, and "Keep" deletes nothing.
            tryCompare(AppModel, "storedItemCount", 4)
            mouseClick(findChild(view, "clearAll"))
            const question = findChild(view, "clearQuestion")
            verify(question.visible)
            compare(question.text,
                    "Delete all 4 stored items? The next scan brings back only what the feeds still carry.")
            mouseClick(findChild(view, "keep"))
            compare(view.confirmingClear, false)
            compare(AppModel.storedItemCount, 4)

            mouseClick(findChild(view, "clearAll"))
            mouseClick(findChild(view, "deleteAll"))
            tryCompare(AppModel, "storedItemCount", 0)
            compare(view.confirmingClear, false)
        }

        // Four items of Acme, one of them kept from view, or none: the
        // question counts every stored item, "Stored items" those in view.
        function test_clearingCountsEveryStoredItem_data() {
            return [
                { tag: "all in view", apart: "", stored: 4 },
                { tag: "hidden", apart: "hidden", stored: 3 },
                { tag: "out of the window", apart: "old", stored: 3 },
                { tag: "from a disabled outlet", apart: "disabled", stored: 3 },
            ]
        }

        function test_clearingCountsEveryStoredItem(data) {
            PanelFixture.clear()
            AppModel.window = TimeWindow.TimeWindow.day
            const acme = PanelFixture.addCompany("Acme", "acme.example")
            for (let n = 1; n <= 3; ++n)
                PanelFixture.addItem(acme, "Acme news " + n, "reuters.com", n)
            const fourth = PanelFixture.addItem(acme, "Acme of another kind", "bloomberg.com",
                                                data.apart === "old" ? 3 * 24 * 60 : 4)
            const bloomberg = AppModel.catalog.find(record => record.domain === "bloomberg.com")
            if (data.apart === "hidden")
                AppModel.setHidden(true, [fourth])
            if (data.apart === "disabled")
                CatalogEditor.setCatalogEnabled(false, bloomberg.id)
            PanelFixture.reload()
            const view = createTemporaryObject(viewComponent, root)
            compare(findText(view, "Stored items").parent.value, String(data.stored))

            mouseClick(findChild(view, "clearAll"))
            compare(findChild(view, "clearQuestion").text,
                    "Delete all 4 stored items? The next scan brings back only what the feeds still carry.")
            mouseClick(findChild(view, "keep"))
            CatalogEditor.setCatalogEnabled(true, bloomberg.id)
            PanelFixture.clear()
        }

        function test_keyboardReachesTheButtons() {
            const view = createTemporaryObject(viewComponent, root)
            const clear = findChild(view, "clearAll")
            clear.forceActiveFocus()
            keyClick(Qt.Key_Space)
            verify(view.confirmingClear)
            const keep = findChild(view, "keep")
            keep.forceActiveFocus()
            keyClick(Qt.Key_Return)
            verify(!view.confirmingClear)
        }
    }
}
