import QtQuick
import Pelmor

// The bar above the main area: "Companies" on the list, "Back to
// companies" (with a chevron) anywhere else; tapping it goes back to the
// list. It carries the sort switch of the list or of a company's stories.
SectionBar {
    id: header

    required property Navigation navigation

    readonly property bool onList: navigation.route === Navigation.Route.companies
    readonly property bool onCompany: navigation.route === Navigation.Route.company

    label: onList ? qsTr("Companies") : qsTr("Back to companies")
    isEmphasised: !onList
    activeFocusOnTab: !onList

    Accessible.role: onList ? Accessible.Heading : Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: navigation.backToCompanies()
    Keys.onReturnPressed: navigation.backToCompanies()
    Keys.onEnterPressed: navigation.backToCompanies()
    Keys.onSpacePressed: navigation.backToCompanies()

    leading: Item {
        visible: !header.onList
        width: 13
        height: 13

        Symbol {
            anchors.centerIn: parent
            glyph: "chevron.left"
            size: 8
            color: PanelPalette.ink2
        }
    }

    trailing: SortControl {
        visible: header.onList || header.onCompany
        mode: header.onCompany ? header.navigation.detailSort : header.navigation.sort
        onPicked: next => {
            if (header.onCompany)
                header.navigation.detailSort = next
            else
                header.navigation.sort = next
        }
    }

    TapHandler {
        onTapped: header.navigation.backToCompanies()
    }

    FocusRing {}
}
