/*
 * Tests FloatOnTop, which keeps a float-on-top choice in QSettings under floatingWindow. Applying
 * the choice sets or clears WindowStaysOnTopHint on every existing window with a title bar,
 * including dialogs, and leaves tooltips and popups as they are.
 */
#include "FloatOnTop.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class FloatOnTopTest : public testing::Test
{
protected:
    // Points user-scope native settings at a temporary directory, so each test starts with nothing
    // stored.
    FloatOnTopTest() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, directory.path()); }

    QTemporaryDir directory;
};

TEST_F(FloatOnTopTest, AppliesToWindowsWithATitleBarOnly)
{
    QWindow panel;
    QWindow dialog;
    dialog.setFlags(Qt::Dialog);
    QWindow tooltip;
    tooltip.setFlags(Qt::ToolTip);
    QWindow popup;
    popup.setFlags(Qt::Popup);

    FloatOnTop::apply(true);
    EXPECT_TRUE(panel.flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(dialog.flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(tooltip.flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(popup.flags().testFlag(Qt::WindowStaysOnTopHint));

    FloatOnTop::apply(false);
    EXPECT_FALSE(panel.flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(dialog.flags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(FloatOnTopTest, TheChoiceIsKeptAndAppliedAtOnce)
{
    QWindow panel;
    EXPECT_FALSE(FloatOnTop::stored());
    {
        FloatOnTop floatOnTop;
        EXPECT_FALSE(floatOnTop.isFloating());
        QSignalSpy changed(&floatOnTop, &FloatOnTop::isFloatingChanged);
        floatOnTop.setFloating(true);
        // Setting the same value twice emits a single change signal.
        floatOnTop.setFloating(true);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_TRUE(panel.flags().testFlag(Qt::WindowStaysOnTopHint));
    }
    // The choice outlives the object, and a new FloatOnTop starts from it.
    EXPECT_TRUE(FloatOnTop::stored());
    EXPECT_TRUE(QSettings(QStringLiteral("pelmor"), QStringLiteral("pelmor")).value(QStringLiteral("floatingWindow")).toBool());

    FloatOnTop later;
    EXPECT_TRUE(later.isFloating());
    later.setFloating(false);
    // Turning it off stores false and clears the hint at once.
    EXPECT_FALSE(FloatOnTop::stored());
    EXPECT_FALSE(panel.flags().testFlag(Qt::WindowStaysOnTopHint));
}

}
