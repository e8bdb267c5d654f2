import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Window
import Pelmor

// The edit form's logo options: an image address or a file for the logo,
// its removal, and the colour of the lettered tile. A new or removed logo
// is stored at once; the colour waits for the form's Save.
ColumnLayout {
    id: editor

    required property company company
    // The tile colour chosen so far; chose(colour) tells a new pick.
    property color tint
    property alias logoURL: addressField.text
    property string logoError

    signal chose(color tint)

    readonly property var tintNames: [qsTr("Teal"), qsTr("Violet"), qsTr("Orange"), qsTr("Green"), qsTr("Blue"), qsTr("Red")]
    readonly property string unreadable: qsTr("Could not read an image from that URL.")
    // Whether the image being decoded came from the address field: an
    // address that gives no image says so, a file that gives none changes
    // nothing.
    property bool adoptingAddress: false
    property bool decoding: false

    function useURL() {
        if (logoURL.length > 0)
            source.fetch(logoURL)
    }

    function adopt(data, fromAddress) {
        adoptingAddress = fromAddress
        decoding = true
        CompanyEditor.adoptLogoImage(data, company.id)
    }

    function useFile(file) {
        const data = source.readFile(file)
        if (data.byteLength > 0)
            adopt(data, false)
    }

    function chooseFile() {
        dialogHost.show()
        dialog.open()
    }

    spacing: PanelUnits.wideGap

    LogoSource {
        id: source

        objectName: "logoSource"
        onFetched: data => editor.adopt(data, true)
        onFailed: editor.logoError = editor.unreadable
    }

    Connections {
        target: CompanyEditor

        function onLogoImageTaken(companyId, adopted) {
            if (companyId !== editor.company.id)
                return
            editor.decoding = false
            if (adopted) {
                editor.logoError = ""
                if (editor.adoptingAddress)
                    editor.logoURL = ""
            } else if (editor.adoptingAddress) {
                editor.logoError = editor.unreadable
            }
        }
    }

    RowLayout {
        spacing: PanelUnits.gap
        Layout.fillWidth: true

        PanelTextField {
            id: addressField
            objectName: "logoURL"
            Layout.fillWidth: true
            placeholder: qsTr("https://example.com/logo.png")
            Keys.onReturnPressed: event => { editor.useURL(); event.accepted = true }
            Keys.onEnterPressed: event => { editor.useURL(); event.accepted = true }
            Accessible.name: qsTr("Logo image address")
        }

        PanelButton {
            look: "bordered"
            verticalPadding: 2
            objectName: "use"
            text: source.fetching || editor.decoding ? qsTr("Use…") : qsTr("Use")
            enabled: !source.fetching && !editor.decoding && editor.logoURL.length > 0
            name: qsTr("Use the image at this address")
            onClicked: editor.useURL()
        }
    }

    Text {
        textFormat: Text.PlainText
        objectName: "logoError"
        visible: editor.logoError.length > 0
        text: editor.logoError
        font: PanelFonts.panelSecondary
        color: PanelPalette.amber
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    RowLayout {
        spacing: PanelUnits.gap

        PanelButton {
            look: "bordered"
            verticalPadding: 2
            objectName: "chooseFile"
            text: qsTr("Choose a file…")
            onClicked: editor.chooseFile()
        }

        PanelButton {
            look: "bordered"
            verticalPadding: 2
            objectName: "removeLogo"
            visible: editor.company.logoPath.length > 0
            text: qsTr("Remove")
            name: qsTr("Remove the logo")
            onClicked: CompanyEditor.removeLogo(editor.company.id)
        }
    }

    Text {
        textFormat: Text.PlainText
        text: qsTr("Or pick a colour for the lettered tile")
        font: PanelFonts.panelSecondary
        color: PanelPalette.ink3
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Row {
        objectName: "swatches"
        spacing: PanelUnits.smallGap

        Repeater {
            model: CompanyForms.tints

            PlainButton {
                id: swatch

                required property color modelData
                required property int index
                readonly property bool selected: CompanyForms.sameTint(modelData, editor.tint)

                objectName: "swatch-" + index
                implicitWidth: 20
                implicitHeight: 20
                radius: 9
                ringOutset: -1
                name: editor.tintNames[index]
                onClicked: editor.chose(modelData)
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: selected

                // The chosen colour is ringed in itself.
                Rectangle {
                    anchors.centerIn: parent
                    width: 18
                    height: 18
                    radius: 9
                    color: "transparent"
                    visible: swatch.selected
                    border.width: 1.5
                    border.color: swatch.modelData
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: 14
                    height: 14
                    radius: 7
                    color: swatch.modelData
                }
            }
        }
    }

    // The file dialog needs room the narrow panel does not have: it opens
    // in a window of its own.
    Window {
        id: dialogHost

        width: 560
        height: 440
        title: qsTr("Choose a logo")
        transientParent: editor.Window.window
        flags: Qt.Dialog
        color: PanelPalette.bg
    }

    FileDialog {
        id: dialog

        parentWindow: dialogHost
        title: qsTr("Choose a logo")
        acceptLabel: qsTr("Use")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Images (%1)").arg("*.png *.jpg *.jpeg *.gif *.tif *.tiff *.bmp *.webp *.svg *.ico")]
        onAccepted: {
            dialogHost.close()
            editor.useFile(selectedFile)
        }
        onRejected: dialogHost.close()
    }
}
