import QtQuick
import QtTest
import Pelmor

// "turn on" in the coverage note starts learning new outlets.
Item {
    id: root

    width: 340
    height: 60

    Component {
        id: noteComponent
        CoverageNote {
            width: 340
            text: "Few outlets showing for Acme."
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

        function test_turnOn_data() {
            return [{ tag: "pointer", input: "click" }, { tag: "assistive press", input: "press" }]
        }

        function test_turnOn(data) {
            Preferences.learnSources = LearnSources.LearnSources.off
            const note = createTemporaryObject(noteComponent, root)
            const button = findButton(note)
            verify(button)
            operate(button, data.input)
            compare(Preferences.learnSources, LearnSources.LearnSources.addEnabled)
        }
    }
}
