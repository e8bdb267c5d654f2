import QtQuick
import Pelmor

// The company with an id as the model has it now, asked for again whenever
// the companies change: undefined for the id 0 or once the company is gone.
QtObject {
    id: lookup

    property var companyId: 0
    // Counts the model's changes, so that `company` is asked for again.
    property int revision: 0
    readonly property var company: {
        revision
        return companyId ? AppModel.company(companyId) : undefined
    }

    // The last company found, kept once it is gone.
    property var lastFound
    onCompanyChanged: {
        if (company !== undefined)
            lastFound = company
    }

    property Connections changes: Connections {
        target: AppModel
        function onCompaniesChanged() { ++lookup.revision }
    }
}
