import QtQuick
import QtQuick.Layouts
import Pelmor

// A company's stories, sorted by the navigation's detail order, with the
// back handle at the left edge, its link cards and the row that opens its
// edit form.
ColumnLayout {
    id: detail

    required property var companyId
    required property Navigation navigation
    // Shows the back handle without the pointer.
    property bool pinsBackHandle: false
    // A screen whose company is gone keeps what it drew until the route
    // takes it away.
    readonly property var company: shown.company !== undefined ? shown.company : shown.lastFound

    spacing: 0

    CompanyLookup {
        id: shown
        companyId: detail.companyId
    }

    ListView {
        id: stories

        objectName: "stories"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Accessible.role: Accessible.List
        Accessible.name: qsTr("%1 stories").arg(detail.company.name)

        model: StoryListModel {
            appModel: AppModel
            companyId: detail.companyId
            sortMode: detail.navigation.detailSort
            openIds: detail.navigation.expandedStories
        }

        header: CompanyHeader {
            width: stories.width
            company: detail.company
            onBack: detail.navigation.backToCompanies()
        }

        delegate: StoryBranch {
            width: stories.width
            indent: 26
            navigation: detail.navigation
        }

        // The branch rule beside the stories, which start at 0 with the
        // header above them.
        Rectangle {
            parent: stories.contentItem
            x: 19
            z: 1
            width: 1
            height: Math.max(0, stories.contentHeight - (stories.headerItem ? stories.headerItem.height : 0))
            color: PanelPalette.lineSoft
        }

        EdgeBack {
            anchors.fill: parent
            topInset: 38
            isPinned: detail.pinsBackHandle

            onBack: detail.navigation.backToCompanies()
        }
    }

    LinkCardsRow {
        Layout.fillWidth: true
        links: CompanyEditor.linkCardsFor(detail.companyId)
    }

    EditCompanyRow {
        Layout.fillWidth: true
        companyName: detail.company.name
        onClicked: detail.navigation.toggle(Navigation.Route.editCompany, detail.companyId)
    }
}
