import QtQuick
import Pelmor

// The stories that hold an item matching the search, under their
// companies' names, or a line saying nothing stored matches; laid over the
// company list and whatever screen is open, which stay as they were.
Rectangle {
    id: results

    required property string text

    color: PanelPalette.bg

    // Swallows the pointer, so that the list underneath stays still.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    // A pasted text is searched for its first words only, and says so.
    Text {
        id: ignoredNote

        objectName: "ignoredWords"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: PanelUnits.inset }
        visible: searchModel.ignoredWords > 0
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTr("Searched for the first words only; %n more ignored", "", searchModel.ignoredWords)
        font: PanelFonts.panelNote
        color: PanelPalette.ink2
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ListView {
        id: list

        objectName: "searchResults"
        anchors { left: parent.left; right: parent.right; top: ignoredNote.visible ? ignoredNote.bottom : parent.top; bottom: parent.bottom }
        visible: count > 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: true
        keyNavigationEnabled: true

        Accessible.role: Accessible.List
        Accessible.name: qsTr("Stories matching %1").arg(results.text)

        model: SearchResultListModel {
            id: searchModel

            appModel: AppModel
            text: results.text
        }

        section.property: "companyName"
        section.delegate: SectionBar {
            required property string section

            width: list.width
            label: section
        }

        delegate: SearchResultRow {
            width: list.width
        }
    }

    Text {
        objectName: "nothingMatches"
        anchors { left: parent.left; right: parent.right; top: ignoredNote.visible ? ignoredNote.bottom : parent.top; margins: 12; topMargin: 24 }
        visible: list.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: qsTr("Nothing stored matches “%1”").arg(results.text)
        font: PanelFonts.panelBody
        color: PanelPalette.ink2
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
