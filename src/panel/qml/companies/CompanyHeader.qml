import QtQuick
import QtQuick.Layouts
import Pelmor

// The top of a company's stories: its tile (pressing it goes back to all
// companies), name, mark and story count.
Item {
    id: header

    required property var company

    signal back()

    implicitHeight: 38

    RowLayout {
        anchors { fill: parent; leftMargin: 9; rightMargin: 9 }
        spacing: PanelUnits.wideGap

        PlainButton {
            objectName: "tile"
            implicitWidth: 30
            implicitHeight: 30
            help: qsTr("Back to all companies")
            onClicked: header.back()

            FaviconTile {
                size: 30
                letter: header.company.name.charAt(0).toUpperCase()
                tint: header.company.tint
                logoPath: header.company.logoPath
            }
        }

        ElidingText {
            text: header.company.name
            font: PanelFonts.panelBodyMedium
            color: PanelPalette.ink
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        SeverityDot {
            severity: header.company.severity
        }

        Item {
            Layout.fillWidth: true
        }

        StoryCount {
            count: header.company.stories.length
            severity: header.company.severity
        }
    }
}
