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
                { tag: "the whole width", count: 1, widths: [1], expected: [1] },
                { tag: "no rows", count: 0, widths: [0.5], expected: [] },
                { tag: "no widths", count: 2, widths: [], expected: [0, 0] },
            ]
        }

        function test_widths(data) {
            const rows = createTemporaryObject(rowsComponent, root, { count: data.count, widths: data.widths })
            const found = bars(rows)
            compare(found.length, data.expected.length)
            compare(rows.height > 0, data.count > 0)
            const pitch = rows.height / Math.max(data.count, 1)
            for (let i = 0; i < found.length; ++i) {
                const bar = found[i]
                const place = bar.mapToItem(rows, 0, 0)
                // Rows evenly down the height, a bar in the middle of each.
                fuzzyCompare(place.y + bar.height / 2, (i + 0.5) * pitch, 0.5)
                // Every bar starts where the first does, clear of its row's
                // dot, and ends inside the row.
                compare(place.x, found[0].mapToItem(rows, 0, 0).x)
                for (let j = 0; j < bar.parent.children.length; ++j) {
                    const other = bar.parent.children[j]
                    if (other !== bar && other.visible)
                        verify(other.x + other.width < bar.x, "a bar over its row's dot")
                }
                verify(place.x + bar.width <= rows.width, "bar " + i + " runs out of its row")
                // Bars are as long as their fractions, one against another.
                if (data.expected[0] > 0)
                    fuzzyCompare(bar.width / found[0].width, data.expected[i] / data.expected[0], 0.001)
                else
                    compare(bar.width, 0)
            }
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
