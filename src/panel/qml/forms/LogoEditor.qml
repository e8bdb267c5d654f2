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

    readonly property var tintNames: ["Teal", "Violet", "Orange", "Green", "Blue", "Red"]
    readonly property string unreadable: "Could not read an image from that URL."

    function useURL() {
        if (logoURL.length > 0)
            source.fetch(logoURL)
    }

    // The file's image becomes the logo; a file that cannot be read or
    // decoded changes nothing.
    function useFile(file) {
        const data = source.readFile(file)
        if (data.byteLength === 0)
            return
        if (AppModel.adoptLogoImage(data, company))
            logoError = ""
    }

    function chooseFile() {
        dialogHost.show()
        dialog.open()
    }

    spacing: 8

    LogoSource {
        id: source

        onFetched: data => {
            if (AppModel.adoptLogoImage(data, editor.company)) {
                editor.logoError = ""
                editor.logoURL = ""
            } else {
                editor.logoError = editor.unreadable
            }
        }
        onFailed: editor.logoError = editor.unreadable
    }

    RowLayout {
        spacing: 6
        Layout.fillWidth: true

        TextField {
            id: addressField

            objectName: "logoURL"
            Layout.fillWidth: true
            placeholderText: "https://example.com/logo.png"
            placeholderTextColor: Qt.rgba(PanelPalette.ink3.r, PanelPalette.ink3.g, PanelPalette.ink3.b, 0.65)
            font: PanelFonts.system(11)
            color: PanelPalette.ink
            selectByMouse: true
            leftPadding: 5
            rightPadding: 5
            topPadding: 3
            bottomPadding: 3
            Keys.onReturnPressed: event => { editor.useURL(); event.accepted = true }
            Keys.onEnterPressed: event => { editor.useURL(); event.accepted = true }
            Accessible.name: "Logo image address"

            background: Rectangle {
                implicitHeight: 22
                radius: 4
                color: PanelPalette.bg
                border.width: 1
                border.color: addressField.activeFocus ? PanelPalette.accent : PanelPalette.line
            }
        }

        SmallButton {
            objectName: "use"
            text: source.fetching ? "Use…" : "Use"
            enabled: !source.fetching && editor.logoURL.length > 0
            Accessible.name: "Use the image at this address"
            onClicked: editor.useURL()
        }
    }

    Text {
        textFormat: Text.PlainText
        objectName: "logoError"
        visible: editor.logoError.length > 0
        text: editor.logoError
        font: PanelFonts.system(10)
        color: PanelPalette.amber
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    RowLayout {
        spacing: 6

        SmallButton {
            objectName: "chooseFile"
            text: "Choose a file…"
            onClicked: editor.chooseFile()
        }

        SmallButton {
            objectName: "removeLogo"
            visible: editor.company.logoPath.length > 0
            text: "Remove"
            Accessible.name: "Remove the logo"
            onClicked: AppModel.removeLogo(editor.company)
        }
    }

    Text {
        textFormat: Text.PlainText
        text: "Or pick a colour for the lettered tile"
        font: PanelFonts.system(10)
        color: PanelPalette.ink3
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Row {
        objectName: "swatches"
        spacing: 4

        Repeater {
            model: CompanyForms.tints

            AbstractButton {
                id: swatch

                required property color modelData
                required property int index
                readonly property bool selected: CompanyForms.sameTint(modelData, editor.tint)

                objectName: "swatch-" + index
                implicitWidth: 20
                implicitHeight: 20
                focusPolicy: Qt.StrongFocus
                onClicked: editor.chose(modelData)

                contentItem: Item {}
                background: Item {
                    Rectangle {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        radius: 9
                        color: "transparent"
                        visible: swatch.selected || swatch.visualFocus
                        border.width: 1.5
                        border.color: swatch.visualFocus ? PanelPalette.accent : swatch.modelData
                    }

                    Rectangle {
                        anchors.centerIn: parent
                        width: 14
                        height: 14
                        radius: 7
                        color: swatch.modelData
                    }
                }

                LinkCursor {}

                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                Accessible.role: Accessible.RadioButton
                Accessible.name: editor.tintNames[index]
                Accessible.checkable: true
                Accessible.checked: selected
                Accessible.onPressAction: clicked()
            }
        }
    }

    // The file dialog needs room the narrow panel does not have: it opens
    // in a window of its own.
    Window {
        id: dialogHost

        width: 560
        height: 440
        title: "Choose a logo"
        transientParent: editor.Window.window
        flags: Qt.Dialog
        color: PanelPalette.bg
    }

    FileDialog {
        id: dialog

        parentWindow: dialogHost
        title: "Choose a logo"
        acceptLabel: "Use"
        fileMode: FileDialog.OpenFile
        nameFilters: ["Images (*.png *.jpg *.jpeg *.gif *.tif *.tiff *.bmp *.webp *.svg *.ico)"]
        onAccepted: {
            dialogHost.close()
            editor.useFile(selectedFile)
        }
        onRejected: dialogHost.close()
    }
}
