/*
 * Checks how Preferences reads stored settings, writes its changes back, shows the scan period and
 * what a change does to the running model. Every test runs on the ModelTest fixture, whose
 * settings path points at a temporary directory made for that test. Setters are reached through
 * parts(), so the model and schedule exist when a preference changes, while the first test builds
 * Preferences on its own.
 */
#include "ModelTesting.h"

#include <gtest/gtest.h>

namespace {

using PreferencesTest = ModelTest;

// Missing values fall back to 15 minutes, 90 days, scroll and off. So do an interval of 0 or
// below, and any text that is not an exact name. For example "Tooltip" with a capital letter reads
// as scroll. A retention of 0 is kept as it is.
TEST_F(PreferencesTest, StoredValuesReadByTheirRules)
{
    const struct {
        const char *what;
        QHash<QString, QVariant> stored;
        int interval;
        int retention;
        HoverReveal reveal;
        LearnSources learn;
    } cases[] = {
        {"nothing stored", {}, 15, 90, HoverReveal::scroll, LearnSources::off},
        {"an interval of 0", {{"scanIntervalMinutes", 0}}, 15, 90, HoverReveal::scroll, LearnSources::off},
        {"a negative interval", {{"scanIntervalMinutes", -4}}, 15, 90, HoverReveal::scroll, LearnSources::off},
        {"everything set",
         {{"scanIntervalMinutes", 60}, {"retentionDays", 30}, {"hoverReveal", "tooltip"}, {"learnSources", "addEnabled"}},
         60, 30, HoverReveal::tooltip, LearnSources::addEnabled},
        {"retention 0 keeps everything", {{"retentionDays", 0}}, 15, 0, HoverReveal::scroll, LearnSources::off},
        {"texts that name nothing",
         {{"scanIntervalMinutes", "often"}, {"retentionDays", "long"}, {"hoverReveal", "Tooltip"}, {"learnSources", "on"}},
         15, 90, HoverReveal::scroll, LearnSources::off},
        {"the other policy", {{"learnSources", "addDisabled"}}, 15, 90, HoverReveal::scroll, LearnSources::addDisabled},
    };
    for (const auto &c : cases) {
        // Clearing first keeps the previous case's values from leaking into this one, and sync
        // flushes the writes before Preferences reads them.
        QSettings stored = settings();
        stored.clear();
        for (auto value = c.stored.cbegin(); value != c.stored.cend(); ++value)
            stored.setValue(value.key(), value.value());
        stored.sync();

        // Built anew for each case, after the writes, so it reads only this case's values.
        const Preferences preferences;
        EXPECT_EQ(preferences.scanIntervalMinutes(), c.interval) << c.what;
        EXPECT_EQ(preferences.retentionDays(), c.retention) << c.what;
        EXPECT_EQ(preferences.hoverReveal(), c.reveal) << c.what;
        EXPECT_EQ(preferences.learnSources(), c.learn) << c.what;
    }
}

TEST_F(PreferencesTest, ChangesAreKeptForTheNextStart)
{
    parts().preferences.setScanIntervalMinutes(60);
    parts().preferences.setRetentionDays(0);
    parts().preferences.setHoverReveal(HoverReveal::tooltip);
    parts().preferences.setLearnSources(LearnSources::addDisabled);

    // A separate QSettings read right after the setters shows that each change is stored at once,
    // with no restart or explicit sync.
    const QSettings stored = settings();
    EXPECT_EQ(stored.value("scanIntervalMinutes").toInt(), 60);
    EXPECT_EQ(stored.value("retentionDays").toInt(), 0);
    EXPECT_EQ(stored.value("hoverReveal").toString(), "tooltip");
    EXPECT_EQ(stored.value("learnSources").toString(), "addDisabled");
}

TEST_F(PreferencesTest, ScanPeriodInMinutesUpToAnHour)
{
    const struct {
        int minutes;
        QString period;
    } cases[] = {{15, "15m"}, {59, "59m"}, {60, "1h"}, {90, "1h"}, {120, "2h"}};
    for (const auto &c : cases) {
        parts().preferences.setScanIntervalMinutes(c.minutes);
        EXPECT_EQ(parts().preferences.scanPeriod(), c.period) << c.minutes;
    }
}

TEST_F(PreferencesTest, ANewIntervalRestartsTheScheduleWithoutScanning)
{
    EXPECT_FALSE(schedule().nextScan().isValid());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A fixed clock makes the next scan exactly predictable, and the wait completes at once.
    scanner.setClock([&] { return now; }, [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; });
    parts().preferences.setScanIntervalMinutes(60);
    // A 60-minute interval puts the next scan at now plus 3600 seconds, without starting or
    // recording a scan.
    EXPECT_EQ(schedule().nextScan(), now.addSecs(3600));
    EXPECT_FALSE(schedule().isScanning());
    EXPECT_FALSE(schedule().lastScan().isValid());

    // An interval below a minute would scan without pause; it reads as 15.
    parts().preferences.setScanIntervalMinutes(0);
    // The replacement 15 is also what gets written back to the settings.
    EXPECT_EQ(parts().preferences.scanIntervalMinutes(), 15);
    EXPECT_EQ(settings().value("scanIntervalMinutes").toInt(), 15);
}

TEST_F(PreferencesTest, LearningOnFilesTheOutletsItemsNamed)
{
    const qint64 acme = addCompany("Acme", "acme.example");
    addItem(acme, "Acme in a small paper", "smallpaper.example", 10);
    // With learning still off, the stored item does not show up as a story.
    ASSERT_TRUE(model().companies().first().stories.isEmpty());

    parts().preferences.setLearnSources(LearnSources::addEnabled);
    // Turning learning on has the model reload, and settle waits for that reload to be published
    // before the story and publisher are checked.
    settle();

    EXPECT_EQ(model().companies().first().stories.size(), 1);
    EXPECT_EQ(model().publishers().first().domain, "smallpaper.example");
}

}
