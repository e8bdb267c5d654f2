import QtQuick
import QtTest
import Pelmor

// A company tile without a usable logo shows its letter, never an empty or
// broken image.
Item {
    id: root

    width: 100
    height: 100

    Component {
        id: tileComponent

        FaviconTile {
            letter: "A"
            tint: "#1f7a6b"
            size: 30
        }
    }

    TestCase {
        name: "FaviconTile"
        when: windowShown

        function test_letterWithoutLogo_data() {
            return [
                { tag: "no logo", logoPath: "" },
                { tag: "missing file", logoPath: "no-such-company.example.png" },
                { tag: "outside the logos directory", logoPath: "../pelmor.db" },
                { tag: "a directory", logoPath: "." },
            ]
        }

        function test_letterWithoutLogo(data) {
            const tile = createTemporaryObject(tileComponent, root, { logoPath: data.logoPath })
            compare(tile.showsLogo, false)
            compare(findChild(tile, "letterTile").visible, true)
            compare(findChild(tile, "logo").visible, false)
        }

        function test_sizeAndCorners_data() {
            return [ { tag: "30", size: 30 }, { tag: "15", size: 15 }, { tag: "60", size: 60 } ]
        }

        // A square of the size asked for, with rounded corners, and the same
        // shape at every size.
        function test_sizeAndCorners(data) {
            const tile = createTemporaryObject(tileComponent, root, { size: data.size })
            compare(tile.width, data.size)
            compare(tile.height, data.size)
            const corner = findChild(tile, "letterTile").radius
            verify(corner > 0 && corner < data.size / 4, "corner " + corner + " of a " + data.size + " tile")
            const reference = createTemporaryObject(tileComponent, root, { size: 30 })
            fuzzyCompare(corner / data.size, findChild(reference, "letterTile").radius / 30, 0.001)
        }
    }
}
