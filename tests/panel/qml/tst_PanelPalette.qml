import QtQuick
import QtTest
import Pelmor

// The colour sets, the current scheme and the severity colours.
TestCase {
    name: "PanelPalette"

    function rgb(c) {
        return [Math.round(c.r * 255), Math.round(c.g * 255), Math.round(c.b * 255), c.a]
    }

    function test_colours_data() {
        return [
            { tag: "bg", light: [255, 255, 255], dark: [22, 24, 28] },
            { tag: "hdr", light: [241, 243, 245], dark: [30, 33, 39] },
            { tag: "line", light: [223, 227, 232], dark: [42, 47, 54] },
            { tag: "lineSoft", light: [234, 237, 240], dark: [34, 38, 44] },
            { tag: "ink", light: [21, 24, 28], dark: [227, 230, 234] },
            { tag: "ink2", light: [93, 102, 111], dark: [146, 154, 164] },
            { tag: "ink3", light: [139, 147, 157], dark: [96, 104, 116] },
            { tag: "hover", light: [244, 246, 248], dark: [32, 36, 42] },
            { tag: "selection", light: [214, 228, 251], dark: [43, 74, 120] },
            { tag: "accent", light: [47, 111, 208], dark: [91, 156, 248] },
        ]
    }

    function test_colours(data) {
        compare(rgb(PanelPalette.light[data.tag]), data.light.concat([1]))
        compare(rgb(PanelPalette.dark[data.tag]), data.dark.concat([1]))
        // The tests run in the light scheme.
        compare(rgb(PanelPalette[data.tag]), data.light.concat([1]))
    }

    function test_severityColor_data() {
        return [
            { tag: "high", severity: "high", expected: [224, 87, 76, 1] },
            { tag: "high as a Severity", severity: Severity.Severity.high, expected: [224, 87, 76, 1] },
            { tag: "notable", severity: "notable", expected: [214, 154, 56, 1] },
            { tag: "notable as a Severity", severity: Severity.Severity.notable, expected: [214, 154, 56, 1] },
            { tag: "routine", severity: "routine", expected: [139, 147, 157, 0.55] },
            { tag: "routine as a Severity", severity: Severity.Severity.routine, expected: [139, 147, 157, 0.55] },
            { tag: "routine dark", severity: "routine", colours: "dark", expected: [96, 104, 116, 0.55] },
            { tag: "none", severity: "none", expected: [0, 0, 0, 0] },
            { tag: "none as a Severity", severity: Severity.Severity.none, expected: [0, 0, 0, 0] },
            { tag: "unknown text", severity: "grave", expected: [0, 0, 0, 0] },
            { tag: "unknown value", severity: 9, expected: [0, 0, 0, 0] },
        ]
    }

    function test_severityColor(data) {
        const colours = data.colours ? PanelPalette[data.colours] : undefined
        const c = rgb(PanelPalette.severityColor(data.severity, colours))
        compare(c.slice(0, 3), data.expected.slice(0, 3))
        fuzzyCompare(c[3], data.expected[3], 0.01)
    }

    function test_fonts_data() {
        return [
            { tag: "panelBody", size: 12, weight: Font.Normal, fixed: false },
            { tag: "panelBodyMedium", size: 12, weight: Font.Medium, fixed: false },
            { tag: "panelMeta", size: 9.5, weight: Font.Normal, fixed: true },
            { tag: "panelLabel", size: 9.5, weight: Font.Medium, fixed: true },
        ]
    }

    function test_fonts(data) {
        const f = PanelFonts[data.tag]
        compare(f.pointSize, data.size)
        compare(f.weight, data.weight)
        compare(f.family === PanelFonts.monospace, data.fixed)
    }
}
