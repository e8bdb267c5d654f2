import QtQuick
import QtTest
import Pelmor
import PelmorTest

// The failing-feeds view over the model, with retries read back from the
// store.
Item {
    id: root

    width: 340
    height: 400

    Component {
        id: viewComponent
        FailingView { width: 340; height: 300 }
    }

    Component {
        id: spyComponent
        SignalSpy { }
    }

    TestCase {
        name: "FailingView"
        when: windowShown

        // A feed of Acme (odd numbers) or Bolt (even ones), failed that many
        // times for that reason.
        function feed(number, failures, lastError) {
            const company = PanelFixture.addCompany(number % 2 ? "Acme" : "Bolt")
            const id = PanelFixture.addFeed(company, "https://acme.example/" + number)
            for (let i = 0; i < failures; ++i)
                PanelFixture.failFeed(id, lastError)
            return id
        }

        function init() {
            PanelFixture.clear()
        }

        function makeView() {
            PanelFixture.reload()
            const view = createTemporaryObject(viewComponent, root)
            waitForRendering(view)
            return view
        }

        // The feeds that failed more than once in a row, in the store's order.
        function failedMoreThanOnce() {
            return PanelFixture.queryText("SELECT url FROM source WHERE failureCount > 1 ORDER BY id")
        }

        function rows(view) {
            const list = findChild(view, "list")
            const found = []
            const items = list.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].feed !== undefined)
                    found.push(items[i])
            }
            return found.sort((a, b) => a.y - b.y)
        }

        function test_rows_data() {
            return [
                { tag: "still on after one failure", number: 1, failures: 1, error: "HTTP 503", off: false,
                  count: "1×", company: "Acme", reason: "HTTP 503" },
                { tag: "switched off after eight", number: 2, failures: 8, error: "unparseable", off: true,
                  count: "8×", company: "Bolt", reason: "Not a feed — the page loads but has no items in it" },
            ]
        }

        function test_rows(data) {
            feed(data.number, data.failures, data.error)
            const view = makeView()
            const row = rows(view)[0]
            compare(row.companyName, data.company)
            compare(findChild(row, "off").visible, data.off)
            compare(findChild(row, "count").text, data.count)
            compare(findChild(row, "reason").text, data.reason)
            compare(findChild(view, "count").text, "1")
        }

        function test_retry() {
            feed(1, 3, "HTTP 500")
            feed(3, 1, "HTTP 500")
            feed(4, 2, "HTTP 500")
            const view = makeView()
            compare(rows(view).map(row => row.feed.url),
                    ["https://acme.example/1", "https://acme.example/4", "https://acme.example/3"])
            mouseClick(findChild(rows(view)[2], "retry"))
            compare(findChild(view, "count").text, "2", "the row leaves on the click")
            // The scan after a retry fails again against the closed port, at most once.
            compare(failedMoreThanOnce(), "https://acme.example/1\nhttps://acme.example/4")

            const retryAll = findChild(view, "retryAll")
            retryAll.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(failedMoreThanOnce(), "")
        }

        function test_empty() {
            const view = makeView()
            compare(findChild(view, "empty").visible, true)
            compare(findChild(view, "list").visible, false)
            compare(findChild(view, "count").text, "0")
        }

        function test_hover() {
            feed(1, 1, "HTTP 500")
            const view = makeView()
            const hovers = createTemporaryObject(spyComponent, root, { target: view, signalName: "hoverChanged" })
            mouseMove(view, 100, 100)
            tryCompare(hovers, "count", 1)
            compare(hovers.signalArguments[0][0], true)
            mouseMove(root, 10, 380)
            tryCompare(hovers, "count", 2)
            compare(hovers.signalArguments[1][0], false)
        }
    }
}
