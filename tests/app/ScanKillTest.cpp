#include "Database.h"
#include "ManyFeeds.h"
#include "PelmorProcess.h"
#include "SearchIndexCheck.h"
#include "Store.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

// A scan killed at any point leaves a file that opens as it was at its last
// commit: nothing committed is lost, the search index matches the items, and
// the next scan brings the rest.

namespace {

constexpr int feedCount = 20;
constexpr int itemsPerFeed = 100;

// When the scan is killed: once the server has been asked for so many feeds,
// and so many milliseconds later.
struct KillPoint {
    int answered;
    unsigned long delayMs;
};

void PrintTo(const KillPoint &point, std::ostream *out)
{
    *out << point.answered << " answered + " << point.delayMs << " ms";
}

// The feeds whose fetch is recorded as a success, with their items.
QHash<qint64, qint64> itemsOfFetchedFeeds(const QString &path)
{
    Database database(path);
    Statement row = database.prepare("SELECT source.id, (SELECT count(*) FROM item WHERE sourceId = source.id) "
                                     "FROM source WHERE lastFetchAt IS NOT NULL AND lastError IS NULL");
    QHash<qint64, qint64> result;
    while (row.step())
        result.insert(row.int64(0), row.int64(1));
    return result;
}

qint64 count(const QString &path, const char *sql)
{
    Database database(path);
    Statement row = database.prepare(sql);
    return row.step() ? row.int64(0) : -1;
}

const QStringList words{"announces", "quarter", "details", "site7", "example", "42"};

class ScanKill : public testing::TestWithParam<KillPoint>
{
protected:
    ScanKill()
    {
        Store store(path);
        feeds.addTo(store);
    }

    ManyFeeds feeds{feedCount, itemsPerFeed};
    QTemporaryDir directory;
    QString path = directory.filePath(QStringLiteral("pelmor.sqlite"));
};

} // namespace

TEST_P(ScanKill, LosesNothingCommittedAndKeepsTheIndexWhole)
{
    const KillPoint point = GetParam();
    const QProcessEnvironment environment = pelmorEnvironment(path, feeds.server.connectTo());
    QProcess scan;
    scan.setProcessEnvironment(environment);
    scan.start(QStringLiteral(PELMOR_BINARY), {QStringLiteral("--scan")});
    ASSERT_TRUE(scan.waitForStarted());
    while (feeds.server.requests().size() < point.answered && !scan.waitForFinished(1)) { }
    QThread::msleep(point.delayMs);
    // What was committed by now must outlive the kill.
    const QHash<qint64, qint64> committed = itemsOfFetchedFeeds(path);
    ASSERT_EQ(scan.state(), QProcess::Running) << "the scan ended before its kill point";
    ::kill(static_cast<pid_t>(scan.processId()), SIGKILL);
    scan.waitForFinished();

    const QHash<qint64, qint64> fetched = itemsOfFetchedFeeds(path);
    for (auto feed = committed.cbegin(); feed != committed.cend(); ++feed)
        EXPECT_TRUE(fetched.contains(feed.key())) << "feed " << feed.key() << " was fetched before the kill";
    // A feed's items and its fetch are committed together.
    for (auto feed = fetched.cbegin(); feed != fetched.cend(); ++feed)
        EXPECT_EQ(feed.value(), itemsPerFeed) << "items of feed " << feed.key();
    EXPECT_EQ(count(path, "SELECT count(*) FROM item"), qint64(fetched.size()) * itemsPerFeed);
    expectIndexMatchesRebuild(path, words);

    const PelmorRun again = runPelmor({"--scan"}, environment);
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(count(path, "SELECT count(*) FROM item"), feedCount * itemsPerFeed);
    EXPECT_EQ(itemsOfFetchedFeeds(path).size(), feedCount);
    expectIndexMatchesRebuild(path, words);
}

// Twenty kills, from the first answers to the last batch's writes.
INSTANTIATE_TEST_SUITE_P(KillPoints, ScanKill,
                         testing::Values(KillPoint{1, 0}, KillPoint{1, 30}, KillPoint{3, 5}, KillPoint{5, 0},
                                         KillPoint{5, 10}, KillPoint{5, 25}, KillPoint{6, 0}, KillPoint{6, 15},
                                         KillPoint{8, 5}, KillPoint{10, 0}, KillPoint{10, 20}, KillPoint{11, 3},
                                         KillPoint{12, 40}, KillPoint{15, 0}, KillPoint{15, 10}, KillPoint{16, 8},
                                         KillPoint{18, 2}, KillPoint{20, 0}, KillPoint{20, 12}, KillPoint{20, 35}));
