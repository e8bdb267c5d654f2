import QtQuick
import QtQuick.Controls
import QtTest
import Pelmor
import PelmorTest

// What a form shows in answer to an action is scrolled into view: the
// removal confirmation (asked for by the demonstration switch or by
// "Remove company"), a link entry just added, and whatever Tab moves the
// focus to.
Item {
    id: root

    width: 340
    height: 800

    Component {
        id: panelComponent
        PanelView {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "FormScroll"
        when: windowShown

        property var acme

        function initTestCase() {
            PanelFixture.clear()
            acme = PanelFixture.addCompany("Acme")
            PanelFixture.addFeed(acme, "https://acme.example/feed")
            PanelFixture.reload()
        }

        function cleanup() {
            PanelFixture.setEnvironment("PELMOR_DEMO_REMOVE", "")
        }

        function openEditForm() {
            const panel = createTemporaryObject(panelComponent, root)
            panel.navigation.push(Navigation.Route.company, acme)
            panel.navigation.push(Navigation.Route.editCompany, acme)
            const screen = findChild(panel, "routeHost").current
            tryCompare(screen, "offset", 0)
            waitForRendering(screen)
            return screen
        }

        // Wholly inside the form's scrolled area, and so inside the window.
        function isInView(item) {
            const scroll = findChild(root, "scroll")
            const top = item.mapToItem(scroll, 0, 0).y
            const inWindow = item.mapToItem(root, 0, 0).y
            return item.visible && top >= 0 && top + item.height <= scroll.height
                   && inWindow + item.height <= root.height
        }

        // The focus a form takes as it opens leaves it at its top, the
        // focused field's label in view.
        function test_formOpensAtItsTop() {
            const panel = createTemporaryObject(panelComponent, root)
            panel.navigation.push(Navigation.Route.addCompany)
            const screen = findChild(panel, "routeHost").current
            tryCompare(screen, "offset", 0)
            waitForRendering(screen)
            verify(findChild(screen, "domain").field.activeFocus)
            compare(findChild(screen, "scroll").contentY, 0)
        }

        function test_demoSwitchShowsTheConfirmation() {
            PanelFixture.setEnvironment("PELMOR_DEMO_REMOVE", "1")
            const screen = openEditForm()
            const remove = findChild(screen, "confirmRemoval")
            tryVerify(() => isInView(remove), 2000, "the Remove button lies out of view")
            verify(isInView(findChild(screen, "keep")))
        }

        function test_removeCompanyRevealsTheConfirmation() {
            const screen = openEditForm()
            const remove = findChild(screen, "confirmRemoval")
            verify(!remove.visible)
            findChild(screen, "askRemoval").clicked()
            tryVerify(() => isInView(remove), 2000, "the Remove button lies out of view")
            verify(findChild(screen, "keep").activeFocus)
        }

        function test_tabToTheLastFieldBringsItIntoView() {
            const screen = openEditForm()
            const scroll = findChild(screen, "scroll")
            compare(scroll.contentY, 0)
            verify(scroll.contentHeight > scroll.height, "the form fits: nothing to scroll")
            const links = findChild(screen, "links")
            const last = findChild(links, "link-" + (links.drafts.length - 1)).field
            findChild(screen, "name").field.forceActiveFocus()
            for (let presses = 0; presses < 40 && !last.activeFocus; ++presses)
                keyClick(Qt.Key_Tab)
            verify(last.activeFocus, "Tab never reached the last link")
            tryVerify(() => isInView(last), 2000, "the last link lies out of view")
        }

        function test_addedLinkComesIntoView() {
            const screen = openEditForm()
            const links = findChild(screen, "links")
            const count = links.drafts.length
            findChild(links, "addLink").clicked()
            const chooser = findChild(links, "chooser")
            tryVerify(() => isInView(chooser), 2000, "the link chooser lies out of view")
            const choice = Array.from(chooser.children).find(each => each.objectName.startsWith("add-"))
            mouseClick(choice)
            compare(links.drafts.length, count + 1)
            const added = findChild(links, "link-" + count)
            verify(added.field.activeFocus)
            tryVerify(() => isInView(added.field), 2000, "the new link lies out of view")
        }
    }
}
