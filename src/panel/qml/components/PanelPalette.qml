pragma Singleton
import QtQuick
import Pelmor

// The panel's ten colours in the current colour scheme, the two constant
// sets behind them, and the colours of the severity marks. (Not named
// Palette: QtQuick's own Palette type would shadow it in every file that
// imports QtQuick.)
//
// Severities come from the model as Severity values; their names ("high",
// ...) are taken too. Qt 6.4 reaches the scoped enumerations the module
// registers only by their full name, Severity.Severity.high.
QtObject {
    id: palette

    readonly property QtObject light: QtObject {
        readonly property color bg: Qt.rgba(255 / 255, 255 / 255, 255 / 255, 1)
        readonly property color hdr: Qt.rgba(241 / 255, 243 / 255, 245 / 255, 1)
        readonly property color line: Qt.rgba(223 / 255, 227 / 255, 232 / 255, 1)
        readonly property color lineSoft: Qt.rgba(234 / 255, 237 / 255, 240 / 255, 1)
        readonly property color ink: Qt.rgba(21 / 255, 24 / 255, 28 / 255, 1)
        readonly property color ink2: Qt.rgba(93 / 255, 102 / 255, 111 / 255, 1)
        readonly property color ink3: Qt.rgba(139 / 255, 147 / 255, 157 / 255, 1)
        readonly property color hover: Qt.rgba(244 / 255, 246 / 255, 248 / 255, 1)
        readonly property color selection: Qt.rgba(214 / 255, 228 / 255, 251 / 255, 1)
        readonly property color accent: Qt.rgba(47 / 255, 111 / 255, 208 / 255, 1)
    }

    readonly property QtObject dark: QtObject {
        readonly property color bg: Qt.rgba(22 / 255, 24 / 255, 28 / 255, 1)
        readonly property color hdr: Qt.rgba(30 / 255, 33 / 255, 39 / 255, 1)
        readonly property color line: Qt.rgba(42 / 255, 47 / 255, 54 / 255, 1)
        readonly property color lineSoft: Qt.rgba(34 / 255, 38 / 255, 44 / 255, 1)
        readonly property color ink: Qt.rgba(227 / 255, 230 / 255, 234 / 255, 1)
        readonly property color ink2: Qt.rgba(146 / 255, 154 / 255, 164 / 255, 1)
        readonly property color ink3: Qt.rgba(96 / 255, 104 / 255, 116 / 255, 1)
        readonly property color hover: Qt.rgba(32 / 255, 36 / 255, 42 / 255, 1)
        readonly property color selection: Qt.rgba(43 / 255, 74 / 255, 120 / 255, 1)
        readonly property color accent: Qt.rgba(91 / 255, 156 / 255, 248 / 255, 1)
    }

    // The set in use follows the desktop's scheme.
    readonly property QtObject current: ColorScheme.dark ? dark : light

    readonly property color bg: current.bg
    readonly property color hdr: current.hdr
    readonly property color line: current.line
    readonly property color lineSoft: current.lineSoft
    readonly property color ink: current.ink
    readonly property color ink2: current.ink2
    readonly property color ink3: current.ink3
    readonly property color hover: current.hover
    readonly property color selection: current.selection
    readonly property color accent: current.accent

    // The translucent tones: the band behind list headers and strips, the
    // section bars' slightly denser one, a drawn placeholder's ink and the
    // fill of what is greyed out.
    readonly property color band: withAlpha(hdr, 0.5)
    readonly property color sectionBand: withAlpha(hdr, 0.55)
    readonly property color placeholder: withAlpha(ink3, 0.65)
    readonly property color faint: withAlpha(ink3, 0.18)

    // The red of a grave story's dot, also the armed dot's fill.
    readonly property color severityHigh: Qt.rgba(224 / 255, 87 / 255, 76 / 255, 1)
    readonly property color severityNotable: Qt.rgba(214 / 255, 154 / 255, 56 / 255, 1)
    // Failure marks: a failing feed, its error, a logo that could not be read.
    readonly property color amber: Qt.rgba(214 / 255, 154 / 255, 56 / 255, 1)
    // The footer's mark while every feed is read.
    readonly property color green: Qt.rgba(79 / 255, 168 / 255, 106 / 255, 1)

    // The colour at the given opacity.
    function withAlpha(colour, alpha) {
        return Qt.rgba(colour.r, colour.g, colour.b, alpha)
    }


    // The severity's name for either form the model hands out; an unknown
    // value reads as "none".
    function severityName(severity) {
        switch (severity) {
        case Severity.Severity.high:
        case "high":
            return "high" // not translated
        case Severity.Severity.notable:
        case "notable":
            return "notable" // not translated
        case Severity.Severity.routine:
        case "routine":
            return "routine" // not translated
        }
        return "none" // not translated
    }

    // The colour of a severity mark in the given colour set (the current one
    // when none is given).
    function severityColor(severity, colours) {
        const set = colours ?? current
        switch (severityName(severity)) {
        case "high":
            return severityHigh
        case "notable":
            return severityNotable
        case "routine":
            return withAlpha(set.ink3, 0.55)
        }
        return Qt.rgba(0, 0, 0, 0)
    }
}
