import QtQuick
import QtTest
import Pelmor

// The failing-feeds view over a stand-in for the model.
Item {
    id: root

    width: 340
    height: 400

    Component {
        id: stubModel
        QtObject {
            property var failingFeeds: []
            property var retried: []
            property int retriedAll: 0
            function companyName(feed) { return feed.companyId === 1 ? "Acme" : "Bolt" }
            function retry(feed) { retried = retried.concat([feed.url]) }
            function retryAll() { ++retriedAll }
        }
    }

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

        function feed(id, failures, enabled, lastError) {
            return { id: id, companyId: id % 2, kind: SourceKind.SourceKind.press, url: "https://acme.example/" + id,
                     enabled: enabled, failureCount: failures, lastError: lastError }
        }

        function makeView(feeds) {
            const model = createTemporaryObject(stubModel, root, { failingFeeds: feeds })
            const view = createTemporaryObject(viewComponent, root, { appModel: model })
            waitForRendering(view)
            return view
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
                { tag: "still on after one failure", feed: feed(1, 1, true, "HTTP 503"), off: false, count: "1×",
                  company: "Acme", reason: "HTTP 503" },
                { tag: "switched off after eight", feed: feed(2, 8, false, "unparseable"), off: true, count: "8×",
                  company: "Bolt", reason: "Not a feed — the page loads but has no items in it" },
            ]
        }

        function test_rows(data) {
            const view = makeView([data.feed])
            const row = rows(view)[0]
            compare(row.companyName, data.company)
            compare(findChild(row, "off").visible, data.off)
            compare(findChild(row, "count").text, data.count)
            compare(findChild(row, "reason").text, data.reason)
            compare(findChild(view, "count").text, "1")
        }

        function test_retry() {
            const view = makeView([feed(1, 3, true, ""), feed(3, 1, true, "")])
            mouseClick(findChild(rows(view)[1], "retry"))
            compare(view.appModel.retried, ["https://acme.example/3"])

            const retryAll = findChild(view, "retryAll")
            retryAll.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(view.appModel.retriedAll, 1)
        }

        function test_empty() {
            const view = makeView([])
            compare(findChild(view, "empty").visible, true)
            compare(findChild(view, "list").visible, false)
            compare(findChild(view, "count").text, "0")
        }

        function test_hover() {
            const view = makeView([feed(1, 1, true, "")])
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
