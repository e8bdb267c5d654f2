import QtQuick
import QtQuick.Layouts
import QtTest
import Pelmor
import PelmorTest

// The three summary lines over the model: a line that does not fit gives way
// with an ellipsis, its outlet and trail included, and never reaches past
// the row.
Item {
    id: root

    width: 600
    height: 200

    Component {
        id: linesComponent

        ColumnLayout {
            spacing: 0

            Repeater {
                model: TopSlotListModel {
                    appModel: AppModel
                }

                TopSlotRow {
                    Layout.fillWidth: true
                }
            }
        }
    }

    TestCase {
        name: "TopSlotRow"
        when: windowShown

        function init() {
            PanelFixture.clear()
            const company = PanelFixture.addCompany("Ferrous Motor Holdings of the Northern Territories")
            PanelFixture.addItem(company, "Ferrous Motor recalls every engine it built in the last decade",
                                 "reuters.com", 10, "high")
            PanelFixture.reload()
        }

        // Whether the text shows all it has: cut texts end in an ellipsis.
        function whole(text) {
            return !text.truncated
        }

        function test_metaGivesWayWithAnEllipsis_data() {
            return [
                { tag: "wide", width: 600, whole: true },
                { tag: "panel", width: 340, whole: false },
                { tag: "narrow", width: 220, whole: false },
            ]
        }

        function test_metaGivesWayWithAnEllipsis(data) {
            const lines = createTemporaryObject(linesComponent, root, { width: data.width })
            waitForRendering(lines)
            let row = null
            for (let i = 0; i < lines.children.length; ++i) {
                const line = lines.children[i]
                if (line.title !== undefined && !line.isQuiet)
                    row = line
            }
            verify(row, "a line with a story")
            const meta = findChild(row, "meta")
            const source = findChild(row, "source")
            const trail = findChild(row, "trail")
            verify(meta.visible)
            compare(whole(source) && whole(trail), data.whole)
            for (const text of [findChild(row, "title"), source, trail]) {
                const end = text.mapToItem(row, text.width, 0).x
                verify(end <= row.width - row.rightPadding + 0.5,
                       text.objectName + " ends at " + end + " in a row of " + row.width)
                if (text.truncated)
                    verify(text.contentWidth <= text.width + 0.5, text.objectName + " is cut, not elided")
            }
        }
    }
}
