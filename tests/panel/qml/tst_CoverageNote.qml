import QtQuick
import QtTest
import Pelmor

// The coverage note names the first company showing few outlets and counts
// the others; "turn on" in it starts learning new outlets.
Item {
    id: root

    width: 340
    height: 60

    Component {
        id: noteComponent
        CoverageNote {
            width: 340
        }
    }

    PanelTestCase {
        name: "CoverageNote"
        when: windowShown

        function cleanup() {
            Preferences.learnSources = LearnSources.LearnSources.off
        }

        function findButton(item) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.Accessible.name === "turn on")
                    return child
                const found = findButton(child)
                if (found)
                    return found
            }
            return null
        }

        function test_names_data() {
            const rest = " Learning new sources is off, so items from outlets outside your list are kept but not shown."
            return [
                { tag: "none", companies: [], text: "" },
                { tag: "one", companies: ["Acme"], text: "Few outlets showing for Acme." + rest },
                { tag: "two", companies: ["Acme", "Bolt"], text: "Few outlets showing for Acme and 1 other." + rest },
                { tag: "three", companies: ["Acme", "Bolt", "Core"], text: "Few outlets showing for Acme and 2 others." + rest },
            ]
        }

        function test_names(data) {
            const note = createTemporaryObject(noteComponent, root, { companies: data.companies })
            compare(note.text, data.text)
        }

        function test_turnOn_data() {
            return [{ tag: "pointer", input: "click" }, { tag: "assistive press", input: "press" }]
        }

        function test_turnOn(data) {
            Preferences.learnSources = LearnSources.LearnSources.off
            const note = createTemporaryObject(noteComponent, root, { companies: ["Acme"] })
            const button = findButton(note)
            verify(button)
            operate(button, data.input)
            compare(Preferences.learnSources, LearnSources.LearnSources.addEnabled)
        }
    }
}
