import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelmor

// The header of one category of the outlet list, pinned while its rows
// scroll under it: a disclosure area with the label and how many of the
// rows are on, and the segments "all", "some" and "none" for the
// category's coverage. "some" only shows that the category is mixed.
Rectangle {
    id: header

    property int category
    property int total
    property int enabledCount
    property bool isExpanded
    // "all", "none" or "some"; by default from the counts.
    property string coverage: enabledCount === 0 ? "none" : (enabledCount === total ? "all" : "some")

    signal toggled()
    signal switched(bool on)

    readonly property string label: CatalogLabels.category(category)
    readonly property string note: {
        if (category === SourceCategory.SourceCategory.company)
            return qsTr("Added automatically when you track a company.")
        if (category === SourceCategory.SourceCategory.uncategorised)
            return qsTr("Seen publishing about a company you track. Off until you turn them on.")
        return ""
    }

    implicitHeight: column.implicitHeight + 10
    color: PanelPalette.bg

    Rectangle {
        anchors.fill: parent
        color: PanelPalette.band
    }

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: PanelUnits.inset; topMargin: 5 }
        spacing: PanelUnits.gap

        RowLayout {
            spacing: PanelUnits.gap
            Layout.fillWidth: true

            PlainButton {
                objectName: "disclosure"
                Layout.fillWidth: true
                implicitHeight: 15
                name: qsTr("%1, %2/%3 on").arg(header.label).arg(header.enabledCount).arg(header.total)
                Accessible.description: header.isExpanded ? qsTr("Collapse") : qsTr("Expand")
                onClicked: header.toggled()

                contentItem: RowLayout {
                    spacing: PanelUnits.gap

                    Symbol {
                        glyph: "chevron.right"
                        size: 7
                        color: PanelPalette.ink3
                        rotation: header.isExpanded ? 90 : 0
                        Behavior on rotation {
                            NumberAnimation { duration: 160; easing.type: Easing.InOutQuad }
                        }
                    }

                    ElidingText {
                        text: header.label.toUpperCase()
                        font: PanelFonts.tracked(PanelFonts.panelLabel, 0.9)
                        color: PanelPalette.ink3
                    }

                    Text {
                        textFormat: Text.PlainText
                        objectName: "counts"
                        text: header.enabledCount + "/" + header.total
                        font: PanelFonts.panelDetail
                        color: PanelPalette.ink3
                        opacity: 0.7
                    }

                    Item {
                        Layout.fillWidth: true
                    }
                }
            }

            SegmentedPicker {
                framed: false
                name: qsTr("%1 coverage").arg(header.label)
                choices: [
                    { value: "all", text: qsTr("all"), objectName: "all" },
                    { value: "some", text: qsTr("some"), objectName: "some" },
                    { value: "none", text: qsTr("none"), objectName: "none" },
                ]
                value: header.coverage
                onChose: value => {
                    if (value !== "some")
                        header.switched(value === "all")
                }
            }
        }

        Text {
            textFormat: Text.PlainText
            visible: header.isExpanded && header.note.length > 0
            text: header.note
            font: PanelFonts.panelNote
            color: PanelPalette.ink3
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Hairline {
        color: PanelPalette.lineSoft
    }
}
