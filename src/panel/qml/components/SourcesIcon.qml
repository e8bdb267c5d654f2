import QtQuick
import QtQuick.Shapes
import Pelmor

// The outlet-list icon: a database cylinder with a document in front of it
// and an arrow on the document, drawn on a 24-unit grid scaled to `size`.
// Strokes are `tint`; the document is filled with `background` so that it
// hides the cylinder behind it.
Item {
    id: icon

    property real size: 17
    property color tint: PanelPalette.ink2
    property color background: PanelPalette.bg

    implicitWidth: size
    implicitHeight: size

    Shape {
        width: 24
        height: 24
        scale: icon.size / 24
        transformOrigin: Item.TopLeft
        antialiasing: true

        // The cylinder: its top rim, sides and bottom, and a middle band.
        ShapePath {
            strokeColor: icon.tint
            strokeWidth: 1.7
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg {
                path: "M2.5 5.5 A6.5 2.8 0 1 0 15.5 5.5 A6.5 2.8 0 1 0 2.5 5.5 Z"
                      + " M2.5 5.5 V17.5 A6.5 2.8 0 0 0 9 20.3"
                      + " M15.5 5.5 V8.5"
                      + " M2.5 11.5 A6.5 2.8 0 0 0 9 14.3"
            }
        }

        // The document, hiding what of the cylinder lies behind it.
        ShapePath {
            strokeColor: icon.tint
            strokeWidth: 1.7
            fillColor: icon.background
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: "M10.5 9.5 H17.5 L21.5 13.5 V22.2 H10.5 Z" }
        }

        // The arrow, pointing out of the document.
        ShapePath {
            strokeColor: icon.tint
            strokeWidth: 2.1
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: "M13.5 19.2 L18 14.7 M14.6 14.7 H18 V18.1" }
        }
    }
}
