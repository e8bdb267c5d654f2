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
            return "Added automatically when you track a company."
        if (category === SourceCategory.SourceCategory.uncategorised)
            return "Seen publishing about a company you track. Off until you turn them on."
        return ""
    }

    implicitHeight: column.implicitHeight + 10
    color: PanelPalette.bg

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(PanelPalette.hdr.r, PanelPalette.hdr.g, PanelPalette.hdr.b, 0.5)
    }

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10; topMargin: 5 }
        spacing: 6

        RowLayout {
            spacing: 6
            Layout.fillWidth: true

            AbstractButton {
                id: disclosure

                objectName: "disclosure"
                Layout.fillWidth: true
                implicitHeight: 15
                padding: 0
                focusPolicy: Qt.StrongFocus
                onClicked: header.toggled()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()

                Accessible.role: Accessible.Button
                Accessible.name: header.label + ", " + header.enabledCount + "/" + header.total + " on"
                Accessible.description: header.isExpanded ? "Collapse" : "Expand"
                Accessible.onPressAction: clicked()

                contentItem: RowLayout {
                    spacing: 6

                    Symbol {
                        name: "chevron.right"
                        size: 7
                        color: PanelPalette.ink3
                        rotation: header.isExpanded ? 90 : 0
                        Behavior on rotation {
                            NumberAnimation { duration: 160; easing.type: Easing.InOutQuad }
                        }
                    }

                    Text {
                        textFormat: Text.PlainText
                        text: header.label.toUpperCase()
                        font: PanelFonts.tracked(PanelFonts.panelLabel, 0.9)
                        color: PanelPalette.ink3
                        elide: Text.ElideRight
                        Layout.fillWidth: implicitWidth > disclosure.availableWidth - 60
                    }

                    Text {
                        textFormat: Text.PlainText
                        objectName: "counts"
                        text: header.enabledCount + "/" + header.total
                        font: PanelFonts.fixed(9)
                        color: PanelPalette.ink3
                        opacity: 0.7
                    }

                    Item {
                        Layout.fillWidth: true
                    }
                }

                background: Rectangle {
                    color: "transparent"
                    radius: 2
                    border.width: disclosure.visualFocus ? 1 : 0
                    border.color: PanelPalette.accent
                }

                LinkCursor { }
            }

            Row {
                spacing: 1

                Segment {
                    objectName: "all"
                    text: "all"
                    isCurrent: header.coverage === "all"
                    onActivated: header.switched(true)
                }

                Segment {
                    objectName: "some"
                    text: "some"
                    isCurrent: header.coverage === "some"
                }

                Segment {
                    objectName: "none"
                    text: "none"
                    isCurrent: header.coverage === "none"
                    onActivated: header.switched(false)
                }
            }
        }

        Text {
            textFormat: Text.PlainText
            visible: header.isExpanded && header.note.length > 0
            text: header.note
            font: PanelFonts.system(9)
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
