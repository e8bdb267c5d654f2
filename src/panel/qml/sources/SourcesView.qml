import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// The outlet list: the whole catalog by category, with a search, a switch
// per outlet, per category and for every paywalled outlet at once, and an
// editing mode for paywall marks and the policy for newly seen outlets.
// It decides which publishers are shown, never what is fetched.
Rectangle {
    id: view

    // The search; a search opens every category that has matches.
    property string query
    // The categories the user opened (SourceCategory values), kept while a
    // search overrides them.
    property var expanded: []
    property bool isEditing: false

    signal addSource()

    function isExpanded(category) {
        return query.length > 0 || expanded.includes(category)
    }

    function toggle(category) {
        expanded = expanded.includes(category) ? expanded.filter(each => each !== category)
                                               : expanded.concat([category])
    }

    color: PanelPalette.bg

    OutletListModel {
        id: outlets

        appModel: AppModel
        query: view.query
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Search header
        Item {
            Layout.fillWidth: true
            implicitHeight: 28

            RowLayout {
                anchors { fill: parent; leftMargin: PanelUnits.inset; rightMargin: PanelUnits.inset }
                spacing: PanelUnits.gap

                Symbol {
                    glyph: "magnifyingglass"
                    size: 10
                    color: PanelPalette.ink3
                }

                PanelTextField {
                    objectName: "search"
                    framed: false
                    Layout.fillWidth: true
                    text: view.query
                    onTextEdited: view.query = text
                    placeholder: qsTr("Search sources")
                    Accessible.name: qsTr("Search sources")
                }

                Text {
                    textFormat: Text.PlainText
                    objectName: "catalogCounts"
                    text: AppModel.enabledCatalogCount + "/" + AppModel.catalogCount
                    font: PanelFonts.panelMeta
                    color: PanelPalette.ink3
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("%1 sources on").arg(text)
                }
            }

            Hairline {
                color: PanelPalette.lineSoft
            }
        }

        PaywallStrip {
            id: paywallStrip

            objectName: "paywallStrip"
            Layout.fillWidth: true
            total: AppModel.paywalledCoverage.total
            enabledCount: AppModel.paywalledCoverage.on
            onSwitched: on => CatalogEditor.setPaywalledEnabled(on)
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: note.implicitHeight + 10

            Text {
                id: note
                textFormat: Text.PlainText

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: PanelUnits.inset; topMargin: 5 }
                text: qsTr("This list decides which publishers you see, not where news is fetched from. Items arrive from each company's feeds; what is not tracked never appears here.")
                font: PanelFonts.panelNote
                color: PanelPalette.ink3
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Hairline {
                color: PanelPalette.lineSoft
            }
        }

        LearningPanel {
            objectName: "learningPanel"
            Layout.fillWidth: true
            // How much of it shows, 0 to 1, eased as editing starts and ends.
            property real reveal: view.isEditing ? 1 : 0

            Layout.preferredHeight: implicitHeight * reveal
            visible: reveal > 0
            clip: true
            Behavior on reveal {
                NumberAnimation { duration: 160; easing.type: Easing.InOutQuad }
            }
        }

        ListView {
            id: list

            objectName: "list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: outlets
            reuseItems: false
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Sources")

            section.property: "category"
            section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
            section.delegate: CategoryHeader {
                required property string section

                width: ListView.view.width
                z: 2
                category: Number(section)
                total: outlets.totalCounts[category] ?? 0
                enabledCount: outlets.enabledCounts[category] ?? 0
                coverage: enabledCount === 0 ? "none" : (enabledCount === total ? "all" : "some")
                isExpanded: view.isExpanded(category)
                onToggled: view.toggle(category)
                onSwitched: on => CatalogEditor.setCategoryEnabled(on, category)
            }

            delegate: Item {
                id: slot

                required property int index
                required property int recordId
                required property int category
                required property string label
                required property string domain
                required property bool enabled
                required property bool isCustom
                required property var paywall
                required property var publisher

                readonly property bool isOpen: view.isExpanded(category)

                objectName: "slot:" + domain
                width: ListView.view.width
                height: isOpen ? row.implicitHeight : 0
                visible: height > 0
                clip: true
                Behavior on height {
                    NumberAnimation { duration: 160; easing.type: Easing.InOutQuad }
                }

                SourceRow {
                    id: row

                    objectName: "row:" + slot.domain
                    width: parent.width
                    label: slot.label
                    domain: slot.domain
                    publisher: slot.publisher
                    isCustom: slot.isCustom
                    paywall: slot.paywall
                    isEditing: view.isEditing
                    isOn: slot.enabled
                    enabled: slot.isOpen
                    Accessible.role: Accessible.ListItem
                    onSwitched: on => CatalogEditor.setCatalogEnabled(on, slot.recordId)
                    onPaywallChosen: paywall => CatalogEditor.setCatalogPaywall(paywall, slot.recordId)
                    onActiveFocusChanged: if (activeFocus) list.positionViewAtIndex(slot.index, ListView.Contain)
                }
            }
        }

        // Footer
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 28
            color: PanelPalette.hdr

            Hairline {
                edge: Qt.TopEdge
            }

            RowLayout {
                anchors.fill: parent
                spacing: 0

                PanelButton {
                    objectName: "addSource"
                    look: "row"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    horizontalPadding: PanelUnits.inset
                    spacing: 7
                    symbolSlot: 10
                    font: PanelFonts.panelControl
                    symbol: "plus"
                    symbolColor: PanelPalette.ink3
                    text: qsTr("Add a source")
                    onClicked: view.addSource()
                }

                Rectangle {
                    implicitWidth: 1
                    implicitHeight: 16
                    color: PanelPalette.line
                }

                PanelButton {
                    objectName: "edit"
                    look: "row"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    horizontalPadding: PanelUnits.inset
                    spacing: 7
                    symbolSlot: 10
                    font: PanelFonts.panelControl
                    symbol: view.isEditing ? "checkmark" : "slider.horizontal.3"
                    symbolColor: view.isEditing ? PanelPalette.ink : PanelPalette.ink3
                    textColor: view.isEditing ? PanelPalette.ink : PanelPalette.ink2
                    text: view.isEditing ? qsTr("Done") : qsTr("Edit sources")
                    onClicked: view.isEditing = !view.isEditing
                }
            }
        }
    }
}
