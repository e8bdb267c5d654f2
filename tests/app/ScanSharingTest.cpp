#include "Database.h"
#include "ManyFeeds.h"
#include "PelmorProcess.h"
#include "SearchIndexCheck.h"
#include "Store.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Scans beside other users of the same file: another scan, or a program that
// keeps the file locked for writing.

namespace {

// The new items a scan's report counts, or -1 for another report.
int newItemsIn(const QString &report, int feeds)
{
    const QRegularExpression line(QStringLiteral("^checked %1 sources, 0 failed, (\\d+) new items\n$").arg(feeds));
    const QRegularExpressionMatch match = line.match(report);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

// Two scans of the same feeds at once each store what the other has not,
// waiting their turn for each write: every item once, every feed recorded.
TEST(ScanSharing, TwoScansAtOnceStoreEveryItemOnce)
{
    constexpr int feedCount = 40;
    constexpr int itemsPerFeed = 50;
    const ManyFeeds feeds(feedCount, itemsPerFeed);
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("pelmor.sqlite"));
    {
        Store store(path);
        feeds.addTo(store);
    }

    QList<QProcess *> scans{new QProcess, new QProcess};
    for (QProcess *scan : std::as_const(scans)) {
        scan->setProcessEnvironment(pelmorEnvironment(path, feeds.server.connectTo()));
        scan->start(QStringLiteral(PELMOR_BINARY), {QStringLiteral("--scan")});
    }
    int stored = 0;
    for (QProcess *scan : std::as_const(scans)) {
        ASSERT_TRUE(scan->waitForFinished(60000));
        const QString report = QString::fromUtf8(scan->readAllStandardOutput());
        EXPECT_EQ(scan->exitCode(), 0);
        EXPECT_GE(newItemsIn(report, feedCount), 0)
            << report.toStdString() << scan->readAllStandardError().toStdString();
        stored += newItemsIn(report, feedCount);
        delete scan;
    }

    EXPECT_EQ(stored, feedCount * itemsPerFeed);
    Store store(path);
    EXPECT_EQ(store.totalItemCount(), feedCount * itemsPerFeed);
    for (const SourceRecord &feed : store.sources()) {
        EXPECT_TRUE(feed.lastFetchAt.has_value()) << feed.url.toStdString();
        EXPECT_FALSE(feed.lastError.has_value()) << feed.url.toStdString() << ": " << feed.lastErrorText().toStdString();
    }
    expectIndexMatchesRebuild(path, {"announces", "site12", "7"});
}

// A file another program keeps locked fails the scan's writes once the wait
// for the lock runs out, and the scan says why, stores nothing and ends.
TEST(ScanSharing, ALockedFileFailsTheFeedsAndSaysWhy)
{
    const ManyFeeds feeds(1, 3);
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("pelmor.sqlite"));
    {
        Store store(path);
        feeds.addTo(store);
    }

    Database locker(path);
    locker.execute("BEGIN IMMEDIATE");
    const PelmorRun scan = runPelmor({"--scan"}, pelmorEnvironment(path, feeds.server.connectTo()));
    locker.execute("ROLLBACK");

    EXPECT_EQ(scan.exitCode, 0);
    EXPECT_EQ(scan.out, "checked 1 sources, 1 failed, 0 new items\n");
    EXPECT_TRUE(scan.err.contains("could not store a batch of fetches: database is locked")) << scan.err.toStdString();
    EXPECT_EQ(Store(path).totalItemCount(), 0);
}
