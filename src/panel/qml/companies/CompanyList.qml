import QtQuick
import QtQuick.Layouts
import Pelmor

// The company list in the navigation's order, or the empty state, and the
// row that opens the add-company form.
ColumnLayout {
    id: list

    required property Navigation navigation
    readonly property alias count: companies.count

    spacing: 0

    ListView {
        id: companies

        objectName: "companies"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: count > 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 400

        Accessible.role: Accessible.List
        Accessible.name: qsTr("Companies")

        model: CompanyListModel {
            appModel: AppModel
            sortMode: list.navigation.sort
            openIds: list.navigation.expandedCompanies
        }

        delegate: CompanyAccordion {
            width: companies.width
            navigation: list.navigation
        }
    }

    EmptyCompanies {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: companies.count === 0
    }

    AddCompanyRow {
        Layout.fillWidth: true
        onClicked: list.navigation.toggle(Navigation.Route.addCompany)
    }
}
