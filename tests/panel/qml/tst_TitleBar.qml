import QtQuick
import QtQuick.Controls
import QtTest
import Pelmor

// The title bar's refresh button: its tooltip in every form, and the arrow
// that spins while a scan runs.
Item {
    id: root

    width: 100
    height: 60

    TestCase {
        name: "TitleBar"
        when: windowShown

        Component {
            id: refreshComponent
            RefreshButton { period: "15m" }
        }

        Component {
            id: spinnerComponent
            SpinningRefresh {}
        }

        function minutesBefore(date, minutes) {
            return new Date(date.getTime() - minutes * 60000)
        }

        function test_tooltip_data() {
            // Minutes before "now" that the last scan ended; null: no scan yet.
            return [
                { tag: "scanning", scanning: true, ago: 4, period: "15m", help: "Scanning now" },
                { tag: "scanning before any scan", scanning: true, ago: null, period: "15m", help: "Scanning now" },
                { tag: "never scanned", scanning: false, ago: null, period: "15m", help: "Not scanned yet · scans every 15m" },
                { tag: "hourly, never scanned", scanning: false, ago: null, period: "2h", help: "Not scanned yet · scans every 2h" },
                { tag: "seconds ago", scanning: false, ago: 0.5, period: "15m", help: "Scanned just now · scans every 15m" },
                { tag: "minutes ago", scanning: false, ago: 4, period: "15m", help: "Scanned 4m ago · scans every 15m" },
                { tag: "part minutes round down", scanning: false, ago: 4.9, period: "15m", help: "Scanned 4m ago · scans every 15m" },
                { tag: "59 minutes", scanning: false, ago: 59, period: "15m", help: "Scanned 59m ago · scans every 15m" },
                { tag: "an hour", scanning: false, ago: 60, period: "1h", help: "Scanned 1h ago · scans every 1h" },
                { tag: "hours", scanning: false, ago: 1439, period: "15m", help: "Scanned 23h ago · scans every 15m" },
                { tag: "a day", scanning: false, ago: 1440, period: "15m", help: "Scanned 1d ago · scans every 15m" },
                { tag: "ahead of the clock", scanning: false, ago: -5, period: "15m", help: "Scanned just now · scans every 15m" }
            ]
        }

        function test_tooltip(data) {
            const now = new Date(2026, 2, 5, 14, 30, 0)
            const button = createTemporaryObject(refreshComponent, root, {
                scanning: data.scanning, period: data.period, now: now,
                lastScan: data.ago === null ? new Date(NaN) : minutesBefore(now, data.ago)
            })
            compare(button.help, data.help)
            compare(button.ToolTip.text, data.help)
        }

        function test_scanningDisablesTheButtonAndColoursIt() {
            const button = createTemporaryObject(refreshComponent, root, { scanning: true })
            let rescans = 0
            button.rescan.connect(() => ++rescans)
            waitForRendering(button)
            mouseClick(button)
            compare(rescans, 0)
            compare(button.spinner.color, PanelPalette.accent)
            compare(button.spinner.isSpinning, true)

            button.scanning = false
            compare(button.spinner.color, PanelPalette.ink2)
            mouseClick(button)
            compare(rescans, 1)
        }

        // Returns once a spinner set spinning now has turned a little: a
        // spinner that is not to turn has had as long to.
        function waitATurn() {
            const reference = createTemporaryObject(spinnerComponent, root, { isSpinning: true })
            tryVerify(() => reference.angle > 30, 2000)
        }

        function test_spinsWhileOnAndSnapsBackWhenOff() {
            const spinner = createTemporaryObject(spinnerComponent, root)
            compare(spinner.angle, 0)
            waitATurn()
            compare(spinner.angle, 0)

            spinner.isSpinning = true
            tryVerify(() => spinner.angle > 30, 2000)
            spinner.isSpinning = false
            compare(spinner.angle, 0)
            waitATurn()
            compare(spinner.angle, 0)

            // Spinning again starts from upright.
            spinner.isSpinning = true
            verify(spinner.angle < 30)
            tryVerify(() => spinner.angle > 30, 2000)
        }

        function test_spinsWhenFirstShownSpinning() {
            const spinner = createTemporaryObject(spinnerComponent, root, { isSpinning: true })
            tryVerify(() => spinner.angle > 30, 2000)
        }
    }
}
