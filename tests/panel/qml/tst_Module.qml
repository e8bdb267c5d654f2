import QtQuick
import QtTest
import Pelmor

// The panel's module loads in the test engine with its C++ singletons.
TestCase {
    name: "Module"

    function test_colorSchemeFollowsTheOverride() {
        // The test runs with PELMOR_COLOR_SCHEME=light.
        compare(ColorScheme.dark, false)
    }

    function test_demoSwitchesReadTheEnvironment() {
        compare(DemoSwitches.isOn("PELMOR_DEMO_NOT_A_SWITCH"), false)
        compare(DemoSwitches.isPresent("PELMOR_COLOR_SCHEME"), true)
        compare(DemoSwitches.value("PELMOR_COLOR_SCHEME"), "light")
    }
}
