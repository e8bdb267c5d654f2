#include "ModelTesting.h"
#include "RssFeed.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A feed of the titles, each at its own reuters.com address.
QByteArray rss(const QList<std::pair<QString, QDateTime>> &entries)
{
    QList<RssFeed::Entry> items;
    for (const auto &[title, date] : entries)
        items.append({title, "https://reuters.com/" + QString(title).replace(' ', '-'), RssFeed::date(date)});
    return RssFeed::of(items);
}

class AppModelScan : public ModelTest
{
protected:
    QDateTime scannerNow;

    // Acme with one feed carrying a fresh item and one published 91 days ago.
    qint64 serveAcme(std::chrono::milliseconds delay = 0ms)
    {
        const qint64 acme = addCompany("Acme", "acme.example");
        addFeed(acme, "https://acme.example/feed.xml");
        TestHttpReply reply = TestHttpReply::text(
            rss({{"Acme opens a plant", t.now.addSecs(-600)}, {"Acme of old", t.now.addDays(-91)}}), "application/rss+xml");
        reply.delay = delay;
        server.route("acme.example", "/feed.xml", reply);
        return acme;
    }

    // The scanner's clock stands at the time returned until the test moves
    // scannerNow; a host's turn comes at once.
    QDateTime standStill()
    {
        scannerNow = QDateTime::currentDateTimeUtc();
        scanner.setClock([this] { return scannerNow; }, [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; });
        return scannerNow;
    }

    void waitForScans()
    {
        EXPECT_TRUE(waitUntil([&] { return !schedule().isScanning(); }));
    }

    QStringList storyTitles()
    {
        QStringList titles;
        for (const Company &company : model().companies()) {
            for (const Story &story : company.stories)
                titles.append(story.title);
        }
        return titles;
    }
};

TEST_F(AppModelScan, StartingScansEverythingAtOnceAndSchedulesTheNext)
{
    serveAcme();
    model().setWindow(TimeWindow::all);
    const QDateTime started = standStill();

    schedule().startScanning();

    EXPECT_TRUE(schedule().isScanning());
    EXPECT_EQ(schedule().nextScan(), started.addSecs(15 * 60));
    scannerNow = started.addSecs(3);
    waitForScans();
    // The interval starts again from the end of the scan.
    EXPECT_EQ(schedule().lastScan(), started.addSecs(3));
    EXPECT_EQ(schedule().nextScan(), started.addSecs(3 + 15 * 60));
    // Retention 90: the item of 91 days ago came in and was pruned.
    EXPECT_EQ(storyTitles(), QStringList({"Acme opens a plant"}));
}

TEST_F(AppModelScan, RetentionZeroKeepsEverything)
{
    const qint64 acme = serveAcme();
    model().setWindow(TimeWindow::all);
    parts().preferences.setRetentionDays(0);

    QCoro::waitFor(schedule().scan());

    EXPECT_EQ(storyTitles().size(), 2);
    EXPECT_EQ(t.store->itemCount(acme), 2);
}

TEST_F(AppModelScan, ShorterRetentionPrunesAtOnce)
{
    serveAcme();
    model().setWindow(TimeWindow::all);
    parts().preferences.setRetentionDays(0);
    QCoro::waitFor(schedule().scan());
    ASSERT_EQ(storyTitles().size(), 2);

    parts().preferences.setRetentionDays(90);
    settle();

    EXPECT_EQ(storyTitles(), QStringList({"Acme opens a plant"}));
}

TEST_F(AppModelScan, AManualFullScanStartsTheIntervalAgain)
{
    // The scan takes a while, so a timer left in its old phase would tick
    // that much earlier than the footer says.
    serveAcme(1500ms);
    schedule().startTimer();
    ASSERT_TRUE(schedule().untilTimedScan().has_value());

    QCoro::waitFor(schedule().scan());

    const std::optional<std::chrono::milliseconds> untilTick = schedule().untilTimedScan();
    ASSERT_TRUE(untilTick.has_value());
    const QDateTime tick = QDateTime::currentDateTimeUtc().addMSecs(untilTick->count());
    EXPECT_LT(qAbs(tick.msecsTo(schedule().nextScan())), 500) << tick.toString(Qt::ISODateWithMs).toStdString();
}

TEST_F(AppModelScan, ACompanyScanLeavesTheScheduleAlone)
{
    const qint64 acme = serveAcme();

    QCoro::waitFor(schedule().scan(acme));

    EXPECT_TRUE(schedule().lastScan().isValid());
    EXPECT_FALSE(schedule().nextScan().isValid());
    EXPECT_EQ(storyTitles(), QStringList({"Acme opens a plant"}));
}

TEST_F(AppModelScan, ASecondFullScanDuringTheFirstReloadsEarly)
{
    serveAcme(1500ms);
    QSignalSpy scanning(&schedule(), &ScanSchedule::isScanningChanged);

    schedule().rescan();
    schedule().rescan();

    // The second returns from the scanner at once with nothing new: the
    // last scan moves, yet the first is still under way.
    EXPECT_TRUE(waitUntil([&] { return schedule().lastScan().isValid(); }));
    EXPECT_TRUE(schedule().isScanning());
    EXPECT_TRUE(storyTitles().isEmpty());

    waitForScans();
    EXPECT_EQ(storyTitles(), QStringList({"Acme opens a plant"}));
    EXPECT_EQ(scanning.count(), 2); // on once, off once
}

}

TEST_F(AppModelScan, AScanTellsOfTheGraveStoriesItBrought)
{
    const qint64 acme = addCompany("Acme", "acme.example");
    const qint64 feed = addFeed(acme, "https://acme.example/feed.xml");
    server.route("acme.example", "/feed.xml",
                 TestHttpReply::text(rss({{"Acme recalls every widget", t.now.addSecs(-600)},
                                          {"Acme opens a plant", t.now.addSecs(-900)}}),
                                     "application/rss+xml"));
    QSignalSpy told(&model(), &AppModel::storiesArrived);

    // The first scan of a database is quiet; so is a company's first.
    QCoro::waitFor(schedule().scan());
    EXPECT_EQ(told.count(), 0);

    // Read before, with an item stored: now a grave story is told.
    addItem(acme, "Acme of yesterday", "reuters.com", 60 * 20);
    t.store->recordFetch(feed, std::nullopt, std::nullopt, std::nullopt);
    server.route("acme.example", "/feed.xml",
                 TestHttpReply::text(rss({{"Acme recalls every gadget", t.now.addSecs(-300)}}), "application/rss+xml"));
    model().reload();
    QCoro::waitFor(schedule().scan());

    ASSERT_EQ(told.count(), 1);
    const auto notices = told.first().first().value<QList<StoryNotice>>();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first().summary, "Acme");
    EXPECT_EQ(notices.first().body, "Acme recalls every gadget — 1 outlet");
}
