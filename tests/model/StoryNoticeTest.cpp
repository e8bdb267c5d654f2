/*
 * Checks StoryNotices::after, which turns the companies' stories and a summary of the scan into
 * notices to show. The helpers give a story item ids counting down from its lead id, so the lead
 * id alone decides whether the story is newer than lastItemIdBefore. The scan helper marks
 * companies 1 and 2 as read before, with one notify level for both, so any other company's stories
 * are judged without a level.
 */
#include "QtPrinters.h"
#include "StoryNotice.h"

#include <gtest/gtest.h>

namespace {

// A story led by the item with that id, carried by `outlets` outlets.
Story story(const QString &title, Severity severity, qint64 leadItemId, qint64 ageMinutes = 5, int outlets = 1)
{
    Story story{.id = title, .title = title, .severity = severity, .ageMinutes = ageMinutes};
    for (int outlet = 0; outlet < outlets; ++outlet) {
        // Outlet n gets item id lead minus n and the domain outletn.example. With a lead of 103
        // and three outlets, the items are 103, 102 and 101.
        story.sources.append({.id = leadItemId - outlet, .domain = "outlet" + QString::number(outlet) + ".example"});
        story.itemIDs.append(leadItemId - outlet);
    }
    return story;
}

Company company(qint64 id, const QString &name, const QList<Story> &stories)
{
    return {.id = id, .name = name, .stories = stories};
}

// Items up to 100 were stored before the scan; companies 1 and 2 had been read.
StoryNotices::Scan scan(const QString &level = "high")
{
    // Both read companies get the same level, parsed from the case's text.
    const NotifyLevel stored = NotifyLevels::fromText(level);
    return {.lastItemIdBefore = 100, .readBefore = {1, 2}, .levels = {{1, stored}, {2, stored}}};
}

QStringList summaries(const QList<StoryNotice> &notices)
{
    QStringList summaries;
    for (const StoryNotice &notice : notices)
        summaries.append(notice.summary + ": " + notice.body);
    return summaries;
}

} // namespace

TEST(StoryNotices, AStoryIsToldWhenNewFreshAndGraveEnough)
{
    const struct {
        const char *level;
        Severity severity;
        bool told;
    } cases[] = {
        {"high", Severity::high, true},         {"high", Severity::notable, false},
        {"notable", Severity::notable, true},   {"notable", Severity::routine, false},
        {"routine", Severity::routine, true},   {"none", Severity::high, false},
        {"loud", Severity::high, true},         {"loud", Severity::notable, false},
        {"", Severity::high, true},
    };
    for (const auto &each : cases) {
        const QList<StoryNotice> notices
            = StoryNotices::after({company(1, "Acme", {story("Acme recalls", each.severity, 101)})}, scan(QString::fromUtf8(each.level)));
        EXPECT_EQ(notices.size(), each.told ? 1 : 0) << each.level << ' ' << toText(each.severity).toStdString();
    }
}

// Item 100 is not newer than the scan, a two-day-old story is too old, and company 3 was not read
// before. That leaves only "Fresh", whose body counts its three outlets.
TEST(StoryNotices, OnlyStoriesThisScanLedAreTold)
{
    const QList<Company> companies{company(1, "Acme",
                                           {
                                               story("Led by an old item", Severity::high, 100),
                                               story("Published two days ago", Severity::high, 102, 2 * 24 * 60),
                                               story("Fresh", Severity::high, 103, 5, 3),
                                           }),
                                   company(3, "Globex", {story("Globex's first scan", Severity::high, 104)})};

    const QList<StoryNotice> notices = StoryNotices::after(companies, scan());

    EXPECT_EQ(summaries(notices), QStringList{"Acme: Fresh — 3 outlets"});
    ASSERT_TRUE(notices.first().story);
    EXPECT_EQ(notices.first().story->title, "Fresh");
}

// Acme's four stories collapse into one notice listing the first three titles, with no story
// attached. Globex's three stay separate notices.
TEST(StoryNotices, MoreThanThreeOfOneCompanyAreGathered)
{
    QList<Story> four;
    for (int n = 1; n <= 4; ++n)
        four.append(story("Story " + QString::number(n), Severity::high, 100 + n));
    const QList<Company> companies{company(1, "Acme", four), company(2, "Globex", four.first(3))};

    const QList<StoryNotice> notices = StoryNotices::after(companies, scan());

    EXPECT_EQ(summaries(notices), QStringList({"4 new stories for Acme: Story 1\nStory 2\nStory 3",
                                               "Globex: Story 1 — 1 outlet", "Globex: Story 2 — 1 outlet",
                                               "Globex: Story 3 — 1 outlet"}));
    EXPECT_FALSE(notices.first().story);
}

TEST(StoryNotices, TheFirstScanOfANewDatabaseIsQuiet)
{
    StoryNotices::Scan first = scan();
    // With nothing stored before the scan, even item 1 counts as new, yet nothing is told.
    first.lastItemIdBefore = 0;

    EXPECT_TRUE(StoryNotices::after({company(1, "Acme", {story("Acme recalls", Severity::high, 1)})}, first).isEmpty());
}
