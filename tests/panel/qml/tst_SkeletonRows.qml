import QtQuick
import QtTest
import Pelmor

// Which width each placeholder bar takes, and that the bars pulse.
Item {
    id: root

    width: 340
    height: 200

    Component {
        id: rowsComponent

        SkeletonRows {
            width: 228
        }
    }

    TestCase {
        name: "SkeletonRows"
        when: windowShown

        function bars(rows) {
            const found = []
            for (let i = 0; i < rows.children.length; ++i) {
                const bar = findChild(rows.children[i], "bar")
                if (bar)
                    found.push(bar)
            }
            return found
        }

        function test_widths_data() {
            return [
                { tag: "5 rows of 3 widths", count: 5, widths: [0.5, 0.25, 0.75], expected: [0.5, 0.25, 0.75, 0.5, 0.25] },
                { tag: "fewer rows than widths", count: 2, widths: [0.5, 0.25, 0.75], expected: [0.5, 0.25] },
                { tag: "one width", count: 3, widths: [0.5], expected: [0.5, 0.5, 0.5] },
                { tag: "no rows", count: 0, widths: [0.5], expected: [] },
                { tag: "no widths", count: 2, widths: [], expected: [0, 0] },
            ]
        }

        function test_widths(data) {
            const rows = createTemporaryObject(rowsComponent, root, { count: data.count, widths: data.widths })
            const found = bars(rows)
            compare(found.length, data.expected.length)
            compare(rows.height, 24 * data.count)
            // 19 points before the dot, the 6-point dot and 6 of spacing, 9 after the bar.
            const available = rows.width - 19 - 6 - 6 - 9
            for (let i = 0; i < found.length; ++i)
                fuzzyCompare(found[i].width, available * data.expected[i], 0.001)
        }

        function test_shimmerPulses() {
            const rows = createTemporaryObject(rowsComponent, root, { count: 1 })
            const bar = bars(rows)[0]
            const dim = bar.color.a
            fuzzyCompare(dim, 0.10, 0.02)
            tryCompare(rows, "shimmer", true, 2000)
            verify(bar.color.a > dim)
            tryCompare(rows, "shimmer", false, 2000)
        }
    }
}
