import QtQuick
import QtQuick.Controls
import QtTest
import Pelmor
import PelmorTest

// The time-window bar over the model: a choice sets the model's window, and
// the one reload it asks for follows.
Item {
    id: root

    width: 340
    height: 60

    TestCase {
        name: "TimeWindowBar"
        when: windowShown

        Component {
            id: barComponent
            TimeWindowBar { width: 340 }
        }

        function init() {
            AppModel.window = TimeWindow.TimeWindow.day
            wait(0)
        }

        function makeBar() {
            const bar = createTemporaryObject(barComponent, root)
            waitForRendering(bar)
            return bar
        }

        function buttons(bar) {
            const found = []
            const row = bar.children[0]
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].label !== undefined)
                    found.push(row.children[i])
            }
            return found
        }

        function test_labelsAndTooltips_data() {
            return [
                { tag: "hour", index: 0, window: TimeWindow.TimeWindow.hour, label: "1h", help: "Last hour", name: "1h, last hour" },
                { tag: "halfDay", index: 1, window: TimeWindow.TimeWindow.halfDay, label: "12h", help: "Last 12 hours", name: "12h, last 12 hours" },
                { tag: "day", index: 2, window: TimeWindow.TimeWindow.day, label: "1d", help: "Last day", name: "1d, last day" },
                { tag: "week", index: 3, window: TimeWindow.TimeWindow.week, label: "7d", help: "Last 7 days", name: "7d, last 7 days" },
                { tag: "month", index: 4, window: TimeWindow.TimeWindow.month, label: "30d", help: "Last 30 days", name: "30d, last 30 days" },
                { tag: "all", index: 5, window: TimeWindow.TimeWindow.all, label: "All", help: "Everything kept", name: "All, everything kept" }
            ]
        }

        function test_labelsAndTooltips(data) {
            const row = buttons(makeBar())
            compare(row.length, 6)
            const button = row[data.index]
            compare(button.window, data.window)
            compare(button.label, data.label)
            compare(button.help, data.help)
            compare(button.ToolTip.text, data.help)
            compare(button.Accessible.name, data.name)
        }

        function test_buttonsShareTheWidth() {
            const bar = makeBar()
            const row = buttons(bar)
            for (const button of row) {
                compare(button.width, row[0].width)
                compare(button.height, 18)
            }
            // 6 points of padding at each end, 2 between buttons.
            compare(row[0].mapToItem(bar, 0, 0).x, 6)
            fuzzyCompare(row[5].mapToItem(bar, row[5].width, 0).x, 340 - 6, 1)
        }

        function test_onlyTheModelsWindowIsSelected() {
            const bar = makeBar()
            const row = buttons(bar)
            for (let i = 0; i < row.length; ++i) {
                compare(row[i].isSelected, i === 2, "button " + i)
                compare(row[i].contentItem.color, i === 2 ? PanelPalette.accent : PanelPalette.ink2)
                compare(row[i].background.color, i === 2 ? PanelPalette.selection : Qt.rgba(0, 0, 0, 0))
            }
            AppModel.window = TimeWindow.TimeWindow.all
            compare(row[2].isSelected, false)
            compare(row[5].isSelected, true)
        }

        function test_choosingAWindowSetsItAndReloads_data() {
            return [
                { tag: "12h by click", index: 1, window: TimeWindow.TimeWindow.halfDay, key: false },
                { tag: "All by click", index: 5, window: TimeWindow.TimeWindow.all, key: false },
                { tag: "the selected one again", index: 2, window: TimeWindow.TimeWindow.day, key: false },
                { tag: "7d by keyboard", index: 3, window: TimeWindow.TimeWindow.week, key: true }
            ]
        }

        function test_choosingAWindowSetsItAndReloads(data) {
            PanelFixture.clear()
            PanelFixture.addItem(PanelFixture.addCompany("Acme"), "Acme recalls every widget", "reuters.com", 60 * 24 * 2)
            PanelFixture.reload()
            const bar = makeBar()
            const button = buttons(bar)[data.index]
            if (data.key) {
                button.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Space)
            } else {
                mouseClick(button)
            }
            compare(AppModel.window, data.window)
            compare(button.isSelected, true)
            // Only the wider windows show the two-day-old story.
            const shows = data.window === TimeWindow.TimeWindow.week || data.window === TimeWindow.TimeWindow.all
            tryVerify(() => PanelFixture.isSettled())
            compare(AppModel.companies[0].stories.length, shows ? 1 : 0)
        }

        function test_accessiblePressChooses() {
            const bar = makeBar()
            const button = buttons(bar)[0]
            button.Accessible.pressAction()
            compare(AppModel.window, TimeWindow.TimeWindow.hour)
        }
    }
}
