import QtQuick
import QtTest
import Pelmor

// The colours as a reader meets them: text reads against every surface it
// is drawn on, each kind of text stands apart from the next, a row's states
// differ from what is around them, in either scheme; and the severity marks
// tell apart. Contrast is the ratio of relative luminances that WCAG uses.
TestCase {
    name: "PanelPalette"

    function luminance(c) {
        const channel = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }

    // `c` drawn over the opaque `under`.
    function over(c, under) {
        return Qt.rgba(c.r * c.a + under.r * (1 - c.a), c.g * c.a + under.g * (1 - c.a),
                       c.b * c.a + under.b * (1 - c.a), 1)
    }

    function contrast(a, b) {
        const la = luminance(a)
        const lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    function bothSchemes() {
        return [{ tag: "light", scheme: "light" }, { tag: "dark", scheme: "dark" }]
    }

    // Body text is for reading (7:1 and more); secondary text and unread
    // headlines in the accent meet 4.5:1; the faintest notes meet 3:1 on
    // the plain background.
    function test_textReads_data() {
        const rows = []
        for (const scheme of ["light", "dark"]) {
            for (const surface of ["bg", "hdr", "hover", "selection"])
                rows.push({ tag: scheme + ": ink on " + surface, scheme: scheme, ink: "ink", surface: surface, least: 7 })
            for (const surface of ["bg", "hdr", "hover"])
                rows.push({ tag: scheme + ": ink2 on " + surface, scheme: scheme, ink: "ink2", surface: surface, least: 4.5 })
            rows.push({ tag: scheme + ": accent on bg", scheme: scheme, ink: "accent", surface: "bg", least: 4.5 })
            rows.push({ tag: scheme + ": ink3 on bg", scheme: scheme, ink: "ink3", surface: "bg", least: 3 })
        }
        return rows
    }

    function test_textReads(data) {
        const set = PanelPalette[data.scheme]
        const ratio = contrast(set[data.ink], set[data.surface])
        verify(ratio >= data.least, data.ink + " on " + data.surface + " is " + ratio.toFixed(2) + ":1")
    }

    // Ink, ink2 and ink3 step down in emphasis, each clearly below the last.
    function test_inksStepDown_data() {
        return bothSchemes()
    }

    function test_inksStepDown(data) {
        const set = PanelPalette[data.scheme]
        const strength = ink => contrast(set[ink], set.bg)
        verify(strength("ink") > 1.5 * strength("ink2"), "ink against ink2")
        verify(strength("ink2") > 1.5 * strength("ink3"), "ink2 against ink3")
    }

    // A row under the pointer differs from its neighbours, a selected row
    // more so; rules show against the background and the header band, the
    // soft rule less than the full one; the header band differs from the
    // background.
    function test_statesStandApart_data() {
        return bothSchemes()
    }

    function test_statesStandApart(data) {
        const set = PanelPalette[data.scheme]
        const apart = 1.05
        verify(contrast(set.hover, set.bg) > apart, "hover against the background")
        verify(contrast(set.selection, set.bg) > contrast(set.hover, set.bg), "selection against hover")
        verify(contrast(set.selection, set.hover) > apart, "selection next to a hovered row")
        verify(contrast(set.hdr, set.bg) > apart, "the header band")
        verify(contrast(set.line, set.bg) > apart, "a rule on the background")
        verify(contrast(set.line, set.hdr) > apart, "a rule on the header band")
        verify(contrast(set.lineSoft, set.bg) > 1.02, "a soft rule on the background")
        verify(contrast(set.lineSoft, set.bg) < contrast(set.line, set.bg), "a soft rule against a rule")
    }

    // The schemes are what they are called: dark text on a light ground,
    // light text on a dark one; the tests run in the light scheme.
    function test_schemes() {
        verify(luminance(PanelPalette.light.bg) > luminance(PanelPalette.light.ink))
        verify(luminance(PanelPalette.dark.bg) < luminance(PanelPalette.dark.ink))
        for (const role of ["bg", "hdr", "line", "lineSoft", "ink", "ink2", "ink3", "hover", "selection", "accent"])
            verify(Qt.colorEqual(PanelPalette[role], PanelPalette.light[role]), role)
    }

    // Each severity has its mark, the same whether the model names it or
    // hands out its value: the graver ones stand out from the background
    // and from each other, routine is fainter than both, and none (or
    // anything unknown) draws no fill.
    function test_severityMarks_data() {
        return bothSchemes()
    }

    function test_severityMarks(data) {
        const set = PanelPalette[data.scheme]
        const mark = severity => over(PanelPalette.severityColor(severity, set), set.bg)
        const against = severity => contrast(mark(severity), set.bg)
        for (const name of ["high", "notable", "routine", "none"])
            verify(Qt.colorEqual(PanelPalette.severityColor(name, set),
                                 PanelPalette.severityColor(Severity.Severity[name], set)), name)

        verify(against("high") >= 2, "high on the background")
        verify(against("notable") >= 2, "notable on the background")
        const hue = severity => PanelPalette.severityColor(severity, set).hslHue
        verify(Math.abs(hue("high") - hue("notable")) > 0.05, "high against notable")
        verify(against("routine") > 1.2, "routine on the background")
        verify(against("routine") < Math.min(against("high"), against("notable")), "routine against the graver ones")

        for (const none of ["none", Severity.Severity.none, "grave", 9])
            compare(PanelPalette.severityColor(none, set).a, 0, String(none))
    }

    // Meta lines and labels are set smaller than body text, in a fixed
    // pitch; the medium weights are heavier than their plain kin.
    function test_fonts() {
        verify(PanelFonts.panelMeta.pointSize < PanelFonts.panelBody.pointSize)
        verify(PanelFonts.panelLabel.pointSize < PanelFonts.panelBody.pointSize)
        compare(PanelFonts.panelMeta.family, PanelFonts.monospace)
        compare(PanelFonts.panelLabel.family, PanelFonts.monospace)
        verify(PanelFonts.panelBody.family !== PanelFonts.monospace)
        verify(PanelFonts.panelBodyMedium.weight > PanelFonts.panelBody.weight)
        verify(PanelFonts.panelLabel.weight > PanelFonts.panelMeta.weight)
    }
}
