import QtQuick
import QtQuick.Controls
import QtTest
import Pelmor
import PelmorTest

// Text from feeds and pages drawn by the panel: a headline and a company
// name full of markup show as the very characters they are, in every place
// they appear, and nothing they name is fetched.
Item {
    id: root

    width: 340
    height: 800

    readonly property string headline: 'Acme recall <img src="http://127.0.0.1:9/p.png"> <b>bold</b> AT&amp;T '
                                       + '<a href="https://x.test">click</a> <img src="file:///etc/passwd">'
    readonly property string companyName: 'Acme <img src="http://127.0.0.1:9/name.png"><i>Corp</i>'

    Component {
        id: panelComponent
        PanelView {
            anchors.fill: parent
        }
    }

    // A styled text naming a remote image asks for it, and the engine's
    // refusing network counts the ask. (Rich text, or a local image, would
    // warn at the error that answers it.)
    Component {
        id: styledComponent
        Text {
            textFormat: Text.StyledText
            text: 'Acme recall <img src="http://127.0.0.1:9/probe.png">'
        }
    }

    TestCase {
        name: "HostileText"
        when: windowShown

        function init() {
            PanelFixture.clear()
        }

        // Every visible item whose text holds `text`.
        function showing(item, text) {
            let found = []
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible)
                    continue
                if (typeof child.text === "string" && child.textFormat !== undefined && child.text.includes(text))
                    found.push(child)
                found = found.concat(showing(child, text))
            }
            return found
        }

        function test_shownAsWritten_data() {
            return [
                { tag: "the list and its summary", route: "companies", headlines: 2 },
                { tag: "a company's stories", route: "company", headlines: 1 },
                { tag: "an opened story", route: "story", headlines: 1 },
            ]
        }

        function test_shownAsWritten(data) {
            const acme = PanelFixture.addCompany(root.companyName, "acme.example")
            PanelFixture.addItem(acme, root.headline, "reuters.com", 5, "high")
            PanelFixture.addItem(acme, root.headline, "apnews.com", 6, "high")
            PanelFixture.reload()
            const refused = PanelFixture.refusedRequests()
            const panel = createTemporaryObject(panelComponent, root)
            if (data.route === "companies")
                panel.navigation.toggleCompanyExpanded(acme)
            else
                panel.navigation.openCompany(acme)
            if (data.route === "story")
                panel.navigation.setStoryExpanded(AppModel.companies[0].stories[0].id, true)
            waitForRendering(panel)
            // Images are asked for one after another: once the styled text's
            // ask is counted, any the panel made before it is counted too.
            createTemporaryObject(styledComponent, root)
            tryVerify(() => PanelFixture.refusedRequests() > refused, 5000, "a styled text's image was not asked for")

            const headlines = showing(panel, "<img src=\"http://127.0.0.1:9/p.png\">")
            verify(headlines.length >= data.headlines, "headlines shown: " + headlines.length)
            for (const text of headlines.concat(showing(panel, "<i>Corp</i>"))) {
                compare(text.textFormat, Text.PlainText, text + " shows " + text.text)
                verify(text.text === root.headline || text.text.includes(root.companyName) || text.text.includes(root.headline),
                       text.text)
            }
            compare(PanelFixture.refusedRequests(), refused + 1, "the panel fetched what the text names")
        }

        // With tooltips as the way to reveal a headline, a story's row
        // hands it to the tooltip every item shares, which draws it as
        // plain text too.
        function test_tooltipsArePlain() {
            const acme = PanelFixture.addCompany("Acme")
            PanelFixture.addItem(acme, root.headline, "reuters.com", 5)
            PanelFixture.reload()
            Preferences.hoverReveal = HoverReveal.HoverReveal.tooltip
            const panel = createTemporaryObject(panelComponent, root)
            panel.navigation.openCompany(acme)
            waitForRendering(panel)
            const row = findChild(panel, "headline").parent.parent
            compare(row.help, root.headline)

            row.ToolTip.show(row.help)
            tryVerify(() => ToolTip.toolTip.visible)
            compare(ToolTip.toolTip.contentItem.textFormat, Text.PlainText)
            compare(ToolTip.toolTip.contentItem.text, root.headline)
            ToolTip.toolTip.hide()
        }
    }
}
