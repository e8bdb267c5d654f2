import QtQuick
import QtQuick.Layouts
import QtTest
import Pelmor

// A picture of every shared component, for looking at them:
//   PELMOR_GALLERY_OUT=/tmp/gallery.png PELMOR_COLOR_SCHEME=dark \
//   QT_QPA_PLATFORM=offscreen build-dev/tests/panel/panel_qml_tests -input scripts/panel-gallery
// PELMOR_DB=<dir>/pelmor.db shows <dir>/logos/acme.com.png as the first tile's logo.
Item {
    id: root

    // PELMOR_GALLERY_ZOOM=3 magnifies the picture, for the small marks.
    readonly property real zoom: Number(DemoSwitches.value("PELMOR_GALLERY_ZOOM")) || 1

    width: 340 * zoom
    height: page.implicitHeight * zoom

    Rectangle {
        id: page

        width: 340
        scale: root.zoom
        transformOrigin: Item.TopLeft
        implicitHeight: column.implicitHeight + 16
        color: PanelPalette.bg

        ColumnLayout {
            id: column

            x: 0
            y: 8
            width: parent.width
            spacing: 8

            SectionBar {
                Layout.fillWidth: true
                label: "Companies"
                trailing: [ Symbol { name: "gearshape"; size: 10; color: PanelPalette.ink3 } ]
            }

            SectionBar {
                Layout.fillWidth: true
                label: "Back to companies"
                isEmphasised: true
                leading: [ Symbol { name: "chevron.left"; size: 8; color: PanelPalette.ink2 } ]
            }

            Row {
                Layout.leftMargin: 9
                spacing: 8
                FaviconTile { letter: "A"; tint: "#1f7a6b"; size: 30; logoPath: "acme.com.png" }
                FaviconTile { letter: "B"; tint: "#6b4fbf"; size: 30; logoPath: "broken.png" }
                FaviconTile { letter: "C"; tint: "#c2622c"; size: 30 }
                FaviconTile { letter: "D"; tint: "#2b5fa8"; size: 15 }
                PublisherTile { size: 30; publisher: ({ label: "Reuters", domain: "reuters.com", mark: "R", tint: "#ff8000", count: 3 }) }
                PublisherTile { size: 30; isActive: false; publisher: ({ label: "ft.com", domain: "ft.com", mark: "FT", tint: "#f2a0a0", count: 1 }) }
                PublisherTile { size: 30; publisher: ({ label: "WSJ", domain: "wsj.com", mark: "WSJ", tint: "#222222", count: 0 }) }
                SourcesIcon { size: 17; anchors.verticalCenter: parent.verticalCenter }
            }

            Row {
                Layout.leftMargin: 9
                spacing: 14
                Repeater {
                    model: ["high", "notable", "routine", "none"]
                    SeverityDot { required property string modelData; severity: modelData; anchors.verticalCenter: parent.verticalCenter }
                }
                SeverityDot { id: holding; severity: "high"; canHide: true; progress: 0.6; anchors.verticalCenter: parent.verticalCenter }
                SeverityDot { severity: "notable"; canHide: true; isArmed: true; anchors.verticalCenter: parent.verticalCenter }
                Twisty { isExpanded: false }
                Twisty { isExpanded: true }
                DeliveryBadge { kind: "press" }
                DeliveryBadge { kind: "googleNews" }
                PaywallBadge { paywall: "metered" }
                PaywallBadge { paywall: "hard" }
                PaywallBadge { paywall: "none" }
            }

            Flow {
                Layout.leftMargin: 9
                Layout.fillWidth: true
                spacing: 10
                Repeater {
                    model: ["arrow.clockwise", "arrow.right", "chart.line.uptrend.xyaxis", "checkmark", "chevron.down",
                        "chevron.left", "chevron.right", "doc.text", "gearshape", "globe", "link", "magnifyingglass",
                        "pencil", "plus", "questionmark.circle", "slider.horizontal.3", "text.alignleft", "xmark"]
                    Symbol { required property string modelData; name: modelData; size: 12; color: PanelPalette.ink2 }
                }
            }

            Item {
                Layout.fillWidth: true
                implicitHeight: 24
                HoverHighlight { }
                RowLayout {
                    anchors { fill: parent; leftMargin: 9; rightMargin: 9 }
                    spacing: 6
                    ScrollingText {
                        Layout.fillWidth: true
                        text: "A long headline that does not fit in the narrow panel and fades at its end"
                        color: PanelPalette.accent
                    }
                    Text { text: "2h"; font: PanelFonts.panelMeta; color: PanelPalette.ink3 }
                }
                Hairline { color: PanelPalette.lineSoft }
            }

            Item {
                Layout.fillWidth: true
                implicitHeight: 24
                ScrollingText {
                    id: slid
                    anchors { fill: parent; leftMargin: 9; rightMargin: 9 }
                    text: "A long headline that does not fit in the narrow panel, shown slid to its end"
                    isHovering: true
                }
            }

            Branch {
                Layout.fillWidth: true
                SkeletonRows { Layout.fillWidth: true; count: 3 }
                PopulatingStatus { status: "Finding feeds"; phase: 2 }
            }

            FormField {
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                label: "Domain"
                placeholder: "example.com"
                isRequired: true
                note: "The company's own site, without https:// or a path."
            }

            FormField {
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                label: "Name"
                placeholder: "Example Inc."
                text: "Acme"
            }

            FormActionBar {
                Layout.fillWidth: true
                hint: "Esc or click here to go back"
                canCancel: true
                title: "Add company"
            }

            FormActionBar {
                Layout.fillWidth: true
                hint: "Fill in the domain first"
                title: "Save"
                isEnabled: false
            }

            // The footer at the narrowest window with the longest counts:
            // the summary gives way, the next scan and the gear stay whole.
            PanelFooter {
                Layout.preferredWidth: 320
                companyCount: 1234
                feedCount: 5678
                failing: 910
                nextScan: new Date(2026, 0, 1, 7, 1)
            }
        }
    }

    TestCase {
        name: "Gallery"
        when: windowShown

        function test_picture() {
            const out = DemoSwitches.value("PELMOR_GALLERY_OUT")
            if (out.length === 0)
                skip("PELMOR_GALLERY_OUT names the picture to write")
            wait(1500)
            grabImage(root).save(out)
        }
    }
}
