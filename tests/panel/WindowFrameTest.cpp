/*
 * Tests WindowFrame, which restores a window's geometry from a QSettings key and writes it back on
 * moves and resizes, keeping it on the available screen area and within the window's size limits.
 * Parameterised cases test the static helpers: debugWidth parses a width string, clamped fits a
 * rectangle into a screen area between a minimum and a maximum size, and placementOn picks how a
 * platform's windows are placed. The fixture gives a QWindow of 320 to 560 wide and at least 420
 * high, settings in an INI file of its own, and a WindowFrame over both. Its tests cover restore,
 * saving, size-only placement and center().
 */
#include "WindowFrame.h"

#include "QtPrinters.h"

#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The largest window size Qt allows (QWINDOWSIZE_MAX, which is private).
constexpr int maxHeight = (1 << 24) - 1;

struct DebugWidthCase {
    const char *value;
    std::optional<qreal> width;

    friend void PrintTo(const DebugWidthCase &c, std::ostream *out) { *out << '"' << c.value << '"'; }
};

class DebugWidth : public testing::TestWithParam<DebugWidthCase>
{
};

// Signs and a leading dot are accepted, even "-10"; any space, unit, comma, hex prefix, lone dot
// or "inf" gives no value.
TEST_P(DebugWidth, TakesOnlyAWholeDecimalNumber)
{
    EXPECT_EQ(WindowFrame::debugWidth(QString::fromUtf8(GetParam().value)), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(WindowFrame, DebugWidth,
                         testing::Values(DebugWidthCase{"340", 340.0}, DebugWidthCase{"420.5", 420.5},
                                         DebugWidthCase{"+400", 400.0}, DebugWidthCase{".5", 0.5},
                                         DebugWidthCase{"-10", -10.0}, DebugWidthCase{"", std::nullopt},
                                         DebugWidthCase{" 340", std::nullopt}, DebugWidthCase{"340 ", std::nullopt},
                                         DebugWidthCase{"340px", std::nullopt}, DebugWidthCase{"wide", std::nullopt},
                                         DebugWidthCase{"3,40", std::nullopt}, DebugWidthCase{"0x150", std::nullopt},
                                         DebugWidthCase{".", std::nullopt}, DebugWidthCase{"inf", std::nullopt}));

struct ClampCase {
    const char *name;
    QRect frame;
    QRect available;
    QRect expected;

    friend void PrintTo(const ClampCase &c, std::ostream *out) { *out << c.name; }
};

class Clamped : public testing::TestWithParam<ClampCase>
{
};

TEST_P(Clamped, KeepsTheFrameOnTheScreenWithinTheLimits)
{
    const QSize minimum(320, 420);
    const QSize maximum(560, maxHeight);
    // The same limits as the fixture window's, so the helper and restore() agree.
    EXPECT_EQ(WindowFrame::clamped(GetParam().frame, GetParam().available, minimum, maximum), GetParam().expected);
}

const QRect screen(0, 0, 1280, 1000);

// Worked cases: offTheRight ends at 1100 + 340 = 1440 past 1280, so x moves to 1280 − 340 = 940;
// belowTheBottom moves y to 1000 − 800 = 200; screenLowerThanTheMinimum keeps the 420 minimum over
// a 400 high screen, starting at its top; leftOfASecondScreen moves x to that screen's left edge,
// 1280.
INSTANTIATE_TEST_SUITE_P(
    WindowFrame, Clamped,
    testing::Values(ClampCase{"inside", {100, 50, 340, 800}, screen, {100, 50, 340, 800}},
                    ClampCase{"offTheRight", {1100, 50, 340, 800}, screen, {940, 50, 340, 800}},
                    ClampCase{"offTheTopLeft", {-50, -20, 340, 800}, screen, {0, 0, 340, 800}},
                    ClampCase{"belowTheBottom", {10, 900, 340, 800}, screen, {10, 200, 340, 800}},
                    ClampCase{"tallerThanTheScreen", {0, 100, 340, 1200}, screen, {0, 0, 340, 1000}},
                    ClampCase{"widerThanTheMaximum", {0, 0, 700, 800}, screen, {0, 0, 560, 800}},
                    ClampCase{"smallerThanTheMinimum", {0, 0, 200, 300}, screen, {0, 0, 320, 420}},
                    ClampCase{"screenLowerThanTheMinimum", {0, 50, 340, 800}, {0, 0, 1280, 400}, {0, 0, 340, 420}},
                    ClampCase{"secondScreen", {1300, 20, 340, 800}, {1280, 0, 1920, 1080}, {1300, 20, 340, 800}},
                    ClampCase{"leftOfASecondScreen", {900, 20, 340, 800}, {1280, 0, 1920, 1080}, {1280, 20, 340, 800}}),
    [](const auto &test) { return std::string(test.param.name); });

class WindowFrameTest : public testing::Test
{
protected:
    WindowFrameTest()
    {
        window.setMinimumSize({320, 420});
        window.setMaximumSize({560, maxHeight});
    }

    [[nodiscard]] QRect available() const { return window.screen()->availableGeometry(); }

    QTemporaryDir directory;
    // An INI file in the temporary directory, so no user settings are read or written.
    QSettings settings{directory.filePath(QStringLiteral("pelmor.conf")), QSettings::IniFormat};
    QWindow window;
    // Declared after the window and the settings it takes, so both exist first.
    WindowFrame frame{&window, settings};
};

TEST_F(WindowFrameTest, FirstStartCentresTheDefaultSizeOnTheScreen)
{
    frame.restore();
    const QRect geometry = window.geometry();
    EXPECT_EQ(geometry.width(), 340);
    // 800 high unless the available area is lower.
    EXPECT_EQ(geometry.height(), std::min(800, available().height()));
    EXPECT_EQ(geometry.center().x(), available().center().x());
    EXPECT_TRUE(available().contains(geometry));
}

TEST_F(WindowFrameTest, RestoresTheSavedFrame)
{
    settings.setValue(WindowFrame::settingsKey, QRect(10, 20, 400, 500));
    frame.restore();
    EXPECT_EQ(window.geometry(), QRect(10, 20, 400, 500));
}

TEST_F(WindowFrameTest, ASavedFrameOffTheScreenComesBackOntoIt)
{
    // 500 pixels past the right edge; only the position has to change, not the 400 by 500 size.
    settings.setValue(WindowFrame::settingsKey, QRect(available().right() + 500, 20, 400, 500));
    frame.restore();
    EXPECT_TRUE(available().contains(window.geometry()));
    EXPECT_EQ(window.size(), QSize(400, 500));
}

TEST_F(WindowFrameTest, AMangledSavedFrameGivesTheDefault)
{
    // Text where a rectangle is expected gives the default frame.
    settings.setValue(WindowFrame::settingsKey, QStringLiteral("somewhere"));
    frame.restore();
    EXPECT_EQ(window.width(), 340);
}

TEST_F(WindowFrameTest, SavesEveryMoveAndResize)
{
    frame.restore();
    window.setGeometry(30, 40, 350, 450);
    // Read right after setGeometry, with no event loop run, so the write must happen at once.
    EXPECT_EQ(settings.value(WindowFrame::settingsKey).toRect(), QRect(30, 40, 350, 450));
    window.setX(60);
    EXPECT_EQ(settings.value(WindowFrame::settingsKey).toRect(), QRect(60, 40, 350, 450));
}

TEST(WindowPlacement, WaylandPlacesWindowsItself)
{
    const struct {
        const char *platform;
        WindowFrame::Placement placement;
    } cases[] = {
        {"wayland", WindowFrame::Placement::sizeOnly},
        {"wayland-egl", WindowFrame::Placement::sizeOnly},
        {"xcb", WindowFrame::Placement::frame},
        {"offscreen", WindowFrame::Placement::frame},
        {"", WindowFrame::Placement::frame},
    };
    // Only the Wayland platform names give sizeOnly; an empty name gives frame.
    for (const auto &each : cases)
        EXPECT_EQ(WindowFrame::placementOn(QString::fromUtf8(each.platform)), each.placement) << each.platform;
}

TEST_F(WindowFrameTest, WhereWindowsAreNotPlacedOnlyTheSizeIsRestoredAndSaved)
{
    WindowFrame sizing{&window, settings, WindowFrame::Placement::sizeOnly};
    settings.setValue(WindowFrame::settingsKey, QRect(10, 20, 400, 500));
    // Restore must keep this position and take only the saved size.
    window.setPosition(111, 122);

    sizing.restore();
    EXPECT_EQ(window.geometry(), QRect(111, 122, 400, 500));

    window.setGeometry(30, 40, 350, 450);
    // Only the size is written: the saved position stays at (10, 20), and a move alone writes
    // nothing new.
    EXPECT_EQ(settings.value(WindowFrame::settingsKey).toRect(), QRect(10, 20, 350, 450));
    window.setX(60);
    EXPECT_EQ(settings.value(WindowFrame::settingsKey).toRect(), QRect(10, 20, 350, 450));
}

TEST_F(WindowFrameTest, WhereWindowsAreNotPlacedAFirstStartSavesOnlyASize)
{
    WindowFrame sizing{&window, settings, WindowFrame::Placement::sizeOnly};
    sizing.restore();
    EXPECT_EQ(window.width(), 340);
    window.resize(360, 600);
    // With no saved frame, the first resize stores the size at position (0, 0).
    EXPECT_EQ(settings.value(WindowFrame::settingsKey).toRect(), QRect(0, 0, 360, 600));
}

struct CenterCase {
    qreal width;
    int expected;

    friend void PrintTo(const CenterCase &c, std::ostream *out) { *out << c.width; }
};

class CenteredWidth : public WindowFrameTest, public testing::WithParamInterface<CenterCase>
{
};

TEST_P(CenteredWidth, FixesTheWidthWithinTheLimitsAndLeavesTheSavedFrameAlone)
{
    settings.setValue(WindowFrame::settingsKey, QRect(10, 20, 400, 500));
    // Fixes the width within the limits, 800 high, centred horizontally; nothing is written to the
    // settings then or on the resize after.
    frame.center(GetParam().width);
    EXPECT_EQ(window.size(), QSize(GetParam().expected, 800));
    EXPECT_EQ(window.geometry().center().x(), available().center().x());

    window.resize(500, 600);
    EXPECT_EQ(settings.value(WindowFrame::settingsKey).toRect(), QRect(10, 20, 400, 500));
}

// 420.4 becomes 420, 100 and −10 rise to 320, and 1e300 falls to 560.
INSTANTIATE_TEST_SUITE_P(WindowFrame, CenteredWidth,
                         testing::Values(CenterCase{320, 320}, CenterCase{420.4, 420}, CenterCase{560, 560},
                                         CenterCase{100, 320}, CenterCase{-10, 320}, CenterCase{1e300, 560}));

}
