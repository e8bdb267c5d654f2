/*
 * Runs the pelmor binary as a child process with --scan against a temporary SQLite file, with
 * TestHttpServer answering every feed host over loopback. Each test first seeds the file through
 * Store inside a block, then routes replies, runs the scan, and checks three things: the one-line
 * report, the requests the server saw, and what the store recorded for each source. The three
 * tests cover enabled and disabled sources, a batch of feeds with harmful replies, and dates whose
 * fraction of a second runs to dozens of digits.
 */
#include "HostileBatch.h"
#include "PelmorProcess.h"
#include "PlainBuild.h"
#include "Store.h"
#include "TestHttpServer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// --scan runs the real program against a loopback site reached through
// PELMOR_DEBUG_CONNECT_TO.
TEST(ScanCommand, FetchesEveryEnabledFeedOnce)
{
    QTemporaryDir directory;
    const QString path = directory.filePath("pelmor.sqlite");
    {
        // The block ends the Store's lifetime before the child process runs, so the test holds no
        // handle on the file while the scan writes to it.
        Store store(path);
        const qint64 acme = *store.addCompany("Acme", "acme.com", 0, {}, 60, "high").id;
        store.addSource(acme, SourceKind::press, "https://acme.com/feed.xml", {});
        store.addSource(acme, SourceKind::blog, "https://blog.acme.com/gone", {});
        store.addSource(acme, SourceKind::blog, "https://blog.acme.com/off", {});
        // The disabled source is picked by its URL suffix; only /off matches, which leaves two
        // enabled sources.
        for (const SourceRecord &feed : store.sources(acme)) {
            if (feed.url.endsWith("/off"))
                store.setSourceEnabled(false, *feed.id);
        }
    }
    TestHttpServer server;
    server.route("acme.com", "/feed.xml",
                 TestHttpReply::text("<rss><channel><item><title>Acme ships</title><link>https://acme.com/a</link>"
                                     "</item><item><title>Acme hires</title><link>https://acme.com/b</link></item>"
                                     "</channel></rss>"));
    // /off gets no route at all, so any request for it would show up in the request count checked
    // below.
    server.route("blog.acme.com", "/gone", TestHttpReply::withStatus(410));

    QProcessEnvironment environment = pelmorEnvironment(path, server.connectTo());
    const PelmorRun result = runPelmor({"--scan"}, environment);
    EXPECT_EQ(result.exitCode, 0);
    // Two enabled sources are checked; the 410 is the one failure, and the two RSS items are the
    // new ones.
    EXPECT_EQ(result.out, "checked 2 sources, 1 failed, 2 new items\n");
    // One request per enabled source: the disabled feed is skipped, and the failing feed is not
    // asked twice.
    EXPECT_EQ(server.requests().size(), 2);
    // The routing is never active unnoticed.
    EXPECT_EQ(result.err.count("PELMOR_DEBUG_CONNECT_TO is set"), 1) << result.err.toStdString();

    const PelmorRun list = runPelmor({"--list"}, environment);
    // The 410 is stored on the source and shown by --list next to its URL.
    EXPECT_TRUE(list.out.contains("https://blog.acme.com/gone  ! HTTP 410")) << list.out.toStdString();
}

// The scan holds its memory whatever the servers send, records each failure
// and goes on to the ordinary feeds.
TEST(ScanCommand, MemoryStaysBoundedWhateverServersSend)
{
    const QList<HostileFeed> feeds = hostileBatch();
    TestHttpServer server;
    QTemporaryDir directory;
    const QString path = directory.filePath("pelmor.sqlite");
    qint64 acme = 0;
    {
        Store store(path);
        acme = *store.addCompany("Acme", "acme.com", 0, {}, 60, "high").id;
        for (const HostileFeed &feed : feeds) {
            // Every hostile feed has its own host under the same /feed path, so their replies
            // never share a route.
            server.route(feed.host, "/feed", feed.reply);
            store.addSource(acme, SourceKind::press, feed.url(), {});
        }
    }

    const PelmorRun result = runPelmor({"--scan"}, pelmorEnvironment(path, server.connectTo()));

    EXPECT_EQ(result.exitCode, 0);
    // The batch holds seven feeds; five end in failure, and the ordinary ones give the single new
    // item.
    EXPECT_EQ(result.out, "checked 7 sources, 5 failed, 1 new items\n");
    // The child's peak memory is held to under 150,000,000 bytes only when isPlainBuild is true.
    if (isPlainBuild) {
        EXPECT_LT(peakChildMemory(), 150'000'000);
    }
    Store store(path);
    const QList<SourceRecord> recorded = store.sources(acme);
    // Sources come back in the order they were added, so they are compared with the batch index by
    // index.
    ASSERT_EQ(recorded.size(), feeds.size());
    for (qsizetype i = 0; i < feeds.size(); ++i) {
        EXPECT_EQ(recorded[i].url, feeds[i].url());
        // An empty outcome means no error may be recorded; startsWith with an empty prefix always
        // holds, so the text check only bites for feeds expected to fail.
        EXPECT_EQ(recorded[i].lastError.has_value(), !feeds[i].outcome.isEmpty()) << feeds[i].host.constData();
        EXPECT_TRUE(recorded[i].lastErrorText().startsWith(feeds[i].outcome)) << recorded[i].lastErrorText().toStdString();
    }
}

// A fraction of a second of 32 digits or more once killed every scan inside
// ICU; whatever a feed writes in a date, the scan goes on and stores the
// items at the instants their first nine fraction digits give.
TEST(ScanCommand, SurvivesDatesWithEndlessFractions)
{
    QTemporaryDir directory;
    const QString path = directory.filePath("pelmor.sqlite");
    qint64 acme = 0;
    {
        Store store(path);
        acme = *store.addCompany("Acme", "acme.com", 0, {}, 60, "high").id;
        store.addSource(acme, SourceKind::press, "https://acme.com/feed.xml", {});
        store.addSource(acme, SourceKind::blog, "https://acme.com/feed.json", {});
    }
    TestHttpServer server;
    server.route("acme.com", "/feed.xml",
                 TestHttpReply::text("<rss><channel><item><title>Acme ships</title><link>https://acme.com/a</link>"
                                     "<pubDate>2024-03-05T14:30:00.00000000000000000000000000000000000Z</pubDate>"
                                     "</item><item><title>Acme from afar</title><link>https://acme.com/c</link>"
                                     "<pubDate>2999-01-01T00:00:00.000000000000000000000000000000000000Z</pubDate>"
                                     "</item></channel></rss>"));
    server.route("acme.com", "/feed.json",
                 TestHttpReply::text(R"({"items": [{"url": "https://acme.com/b", "title": "Acme hires",
                     "date_published": "2002-09-04T13:54:20.66666666666666666666666666666666666666666-05:00"}]})"));

    const PelmorRun result = runPelmor({"--scan"}, pelmorEnvironment(path, server.connectTo()));
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The RSS feed has two items, yet only two items are new in all; the item dated 2999 is not
    // among the stored items below.
    EXPECT_EQ(result.out, "checked 2 sources, 0 failed, 2 new items\n");

    QList<std::pair<QString, QDateTime>> stored;
    for (const ItemRecord &item : Store(path).items(acme, 10))
        stored.append({item.url, item.publishedAt});
    const QList<std::pair<QString, QDateTime>> expected{
        {"https://acme.com/a", QDateTime(QDate(2024, 3, 5), QTime(14, 30), Qt::UTC)},
        {"https://acme.com/b", QDateTime(QDate(2002, 9, 4), QTime(18, 54, 20, 666), Qt::UTC)},
    };
    // The comparison depends on order, so items(acme, 10) must list a before b.
    EXPECT_EQ(stored, expected);
}
