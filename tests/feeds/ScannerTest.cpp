#include "Database.h"
#include "ParsedItem.h"
#include "Scanner.h"
#include "RssFeed.h"
#include "ScopedConnectTo.h"
#include "TemporaryStore.h"
#include "TestHttpServer.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using RssFeed::Entry;

double seconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// Every host reaches the loopback server; each test makes its companies and
// feeds and scans them with a scanner of its own.
class Scanning : public testing::Test
{
protected:
    qint64 company(const QString &domain)
    {
        return *t.store->addCompany(domain, domain, 0, {}, 60, "high").id;
    }

    SourceRecord feed(qint64 companyId, const QString &url)
    {
        t.store->addSource(companyId, SourceKind::press, url, {});
        for (const SourceRecord &source : t.store->sources(companyId)) {
            if (source.url == url)
                return source;
        }
        ADD_FAILURE() << "feed not stored";
        return {};
    }

    SourceRecord reread(const SourceRecord &source)
    {
        for (const SourceRecord &each : t.store->sources(source.companyId)) {
            if (each.id == source.id)
                return each;
        }
        return {};
    }

    ScanReport scanAll(std::chrono::milliseconds limit = Scanner::timeLimit)
    {
        return QCoro::waitFor(scanner.scanAll(limit));
    }

    QList<TestHttpRequest> requestsFor(const QByteArray &host)
    {
        QList<TestHttpRequest> result;
        for (const TestHttpRequest &request : server.requests()) {
            if (request.host == host)
                result.append(request);
        }
        return result;
    }

    TemporaryStore t;
    TestHttpServer server;
    ScopedConnectTo connectTo{server.connectTo()};
    Scanner scanner{*t.store};
};

} // namespace

// A scan ends with its items in the database file itself, synced, not only
// in the log beside it: what a scan stored survives a power cut after it.
TEST_F(Scanning, WhatAScanStoredIsInTheFileWhenItEnds)
{
    const qint64 acme = company("acme.com");
    feed(acme, "https://acme.com/feed.xml");
    server.route("acme.com", "/feed.xml",
                 TestHttpReply::text(RssFeed::of({{"Acme opens a plant", "https://acme.com/plant"},
                                                  {"Acme hires", "https://acme.com/hires"}})));
    ASSERT_EQ(scanAll().newItems, 2);

    // The file alone, without its log, as a power cut could leave it.
    const QString copy = t.directory.filePath(QStringLiteral("copy.sqlite"));
    ASSERT_TRUE(QFile::copy(t.path(), copy));
    Database database(copy);
    Statement items = database.prepare("SELECT count(*) FROM item");
    ASSERT_TRUE(items.step());
    EXPECT_EQ(items.int64(0), 2);
}

TEST_F(Scanning, StoresNewEntriesOnceAndRecordsTheValidators)
{
    const qint64 acme = company("acme.com");
    const SourceRecord source = feed(acme, "https://acme.com/feed.xml");
    server.route("acme.com", "/feed.xml",
                 TestHttpReply::text(RssFeed::of({{"Acme opens a plant", "https://acme.com/news/plant?utm_source=rss"},
                                          {"Acme hires", "https://acme.com/news/hires#top"}}),
                                     "application/rss+xml")
                     .withHeader("ETag", "\"v1\"")
                     .withHeader("Last-Modified", "Tue, 05 Mar 2024 15:00:00 GMT"));

    EXPECT_EQ(scanAll(), (ScanReport{.newItems = 2, .scanned = 1, .failed = 0}));
    const QList<ItemRecord> items = t.store->items(acme, 10);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].url, "https://acme.com/news/plant");
    EXPECT_EQ(items[0].publisher, "acme.com");
    EXPECT_EQ(items[0].severity, "notable");
    EXPECT_EQ(items[1].url, "https://acme.com/news/hires");
    const SourceRecord after = reread(source);
    EXPECT_EQ(after.etag, "\"v1\"");
    EXPECT_EQ(after.lastModified, "Tue, 05 Mar 2024 15:00:00 GMT");

    EXPECT_EQ(scanAll(), (ScanReport{.newItems = 0, .scanned = 1, .failed = 0}));
    const TestHttpRequest second = requestsFor("acme.com").last();
    EXPECT_EQ(second.header("If-None-Match"), "\"v1\"");
    EXPECT_EQ(second.header("If-Modified-Since"), "Tue, 05 Mar 2024 15:00:00 GMT");
    EXPECT_TRUE(second.header("User-Agent").startsWith("pelmor/0.1 (+https://"));
    EXPECT_EQ(second.header("Accept"), "application/rss+xml, application/atom+xml, application/xml, text/xml, "
                                       "application/json;q=0.9, */*;q=0.8");
}

TEST_F(Scanning, ValidatorsFollowEachAnswer)
{
    const SourceRecord source = feed(company("acme.com"), "https://acme.com/feed.xml");
    t.store->recordFetch(*source.id, "\"old\"", "yesterday", std::nullopt);
    t.store->recordFetch(*source.id, std::nullopt, std::nullopt, "HTTP 500");

    server.route("acme.com", "/feed.xml", TestHttpReply::withStatus(304));
    EXPECT_EQ(scanAll(), (ScanReport{.newItems = 0, .scanned = 1, .failed = 0}));
    SourceRecord after = reread(source);
    EXPECT_EQ(after.etag, "\"old\"");
    EXPECT_EQ(after.lastModified, "yesterday");
    EXPECT_EQ(after.failureCount, 0);
    EXPECT_FALSE(after.lastError);

    server.route("acme.com", "/feed.xml", TestHttpReply::text(RssFeed::of({{"Acme", "https://acme.com/a"}})));
    scanAll();
    after = reread(source);
    EXPECT_FALSE(after.etag) << "an answer without ETag clears the stored one";
    EXPECT_FALSE(after.lastModified);
}

TEST_F(Scanning, FailuresAreRecordedWithTheirReason)
{
    const qint64 acme = company("acme.com");
    struct Case {
        QByteArray path;
        TestHttpReply reply;
        QString error;
    };
    const Case cases[] = {
        {"/missing", TestHttpReply::withStatus(404), "HTTP 404"},
        {"/page", TestHttpReply::text("<!doctype html><html><body>Hello</body></html>", "text/html"), "unparseable"},
        {"/huge", TestHttpReply::of(TestHttpReply::Kind::Endless), "response too large"},
        {"/hangup", TestHttpReply::of(TestHttpReply::Kind::HangUp), ""},
    };
    QList<SourceRecord> sources;
    for (const Case &each : cases) {
        // One host each, so that no request waits for another.
        const QByteArray host = each.path.mid(1) + ".example";
        server.route(host, each.path, each.reply);
        sources.append(feed(acme, "https://" + QString::fromLatin1(host + each.path)));
    }
    sources.append(feed(acme, "ftp://acme.com/feed"));

    EXPECT_EQ(scanAll(), (ScanReport{.newItems = 0, .scanned = 5, .failed = 5}));
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        const SourceRecord after = reread(sources[i]);
        ASSERT_TRUE(after.lastError) << cases[i].path.toStdString();
        if (!cases[i].error.isEmpty()) {
            EXPECT_EQ(*after.lastError, cases[i].error);
        }
        EXPECT_EQ(after.failureCount, 1);
    }
    EXPECT_EQ(reread(sources.last()).lastError, "unsupported URL");
}

// A feed with nothing in it yet (a new blog, a search without hits) is read
// without fault and never switched off; a page that is no feed is a failure
// and is, on its eighth in a row.
TEST_F(Scanning, AFeedWithoutEntriesIsNoFailure)
{
    const qint64 acme = company("acme.com");
    const struct {
        QByteArray path;
        QByteArray body;
        std::optional<QString> error;
    } cases[] = {
        {"/rss", R"(<?xml version="1.0"?><rss version="2.0"><channel><title>Acme</title></channel></rss>)", {}},
        {"/atom", R"(<feed xmlns="http://www.w3.org/2005/Atom"><title>Acme</title></feed>)", {}},
        {"/rdf", R"(<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"><channel/></rdf:RDF>)", {}},
        {"/json", R"({"version": "https://jsonfeed.org/version/1.1", "title": "Acme", "items": []})", {}},
        {"/html", "<html><body><p>Nothing</p></body></html>", "unparseable"},
        {"/text", "no feed here", "unparseable"},
        {"/empty", "", "unparseable"},
        {"/json-object", R"({"items": []})", "unparseable"},
    };
    QList<SourceRecord> sources;
    for (const auto &each : cases) {
        const QByteArray host = each.path.mid(1) + ".example";
        server.route(host, each.path, TestHttpReply::text(each.body));
        sources.append(feed(acme, "https://" + QString::fromLatin1(host + each.path)));
        // Seven failures in a row already: one more switches a feed off.
        for (int i = 0; i < 7; ++i)
            t.store->recordFetch(*sources.last().id, std::nullopt, std::nullopt, "HTTP 500");
    }

    scanAll();
    for (qsizetype i = 0; i < sources.size(); ++i) {
        SCOPED_TRACE(cases[i].path.toStdString());
        const SourceRecord after = reread(sources[i]);
        EXPECT_EQ(after.lastError, cases[i].error);
        EXPECT_EQ(after.failureCount, cases[i].error ? 8 : 0);
        EXPECT_EQ(after.enabled, !cases[i].error);
    }
    EXPECT_EQ(t.store->itemCount(acme), 0);
}

// A feed on the web may not send the scanner into the user's own machine
// or network; a feed the user placed there is theirs to poll.
TEST_F(Scanning, RedirectsFromTheWebNeverLeadInward)
{
    const qint64 acme = company("acme.com");
    const QByteArray items = RssFeed::of({{"Internal memo", "https://acme.com/memo"}});
    server.route("127.0.0.1", "/internal.xml", TestHttpReply::text(items));
    server.route("192.168.1.20", "/own.xml", TestHttpReply::text(RssFeed::of({{"Own news", "https://acme.com/own"}})));
    server.route("acme.com", "/inward", TestHttpReply::redirect(302, "http://127.0.0.1/internal.xml"));
    server.route("acme.com", "/moved", TestHttpReply::redirect(301, "https://feeds.acme.com/feed.xml"));
    server.route("feeds.acme.com", "/feed.xml", TestHttpReply::text(RssFeed::of({{"Moved news", "https://acme.com/moved"}})));
    const SourceRecord inward = feed(acme, "http://acme.com/inward");
    const SourceRecord own = feed(acme, "http://192.168.1.20/own.xml");
    const SourceRecord moved = feed(acme, "https://acme.com/moved");

    EXPECT_EQ(scanAll(), (ScanReport{.newItems = 2, .scanned = 3, .failed = 1}));
    EXPECT_EQ(reread(inward).lastError, "redirect from a public to a private address refused");
    EXPECT_FALSE(reread(own).lastError);
    EXPECT_FALSE(reread(moved).lastError);
    EXPECT_TRUE(requestsFor("127.0.0.1").isEmpty());
    QStringList titles;
    for (const ItemRecord &item : t.store->items(acme, 10))
        titles.append(item.title);
    titles.sort();
    EXPECT_EQ(titles, QStringList({"Moved news", "Own news"}));
}

TEST_F(Scanning, TheEighthFailureInARowSwitchesTheFeedOff)
{
    const SourceRecord source = feed(company("acme.com"), "http://acme.com/feed");
    server.route("acme.com", "/feed", TestHttpReply::withStatus(500));
    for (int i = 0; i < 7; ++i)
        t.store->recordFetch(*source.id, std::nullopt, std::nullopt, "HTTP 500");
    EXPECT_EQ(scanAll().failed, 1);
    EXPECT_FALSE(reread(source).enabled);
    EXPECT_EQ(scanAll(), ScanReport{}) << "switched-off feeds are skipped";
}

TEST_F(Scanning, NewsSearchEntriesCarryTheirOutlet)
{
    const qint64 acme = company("acme.com");
    const qint64 other = company("other.com");
    feed(acme, "https://news.google.com/rss/search?q=Acme");
    feed(other, "https://other.com/feed");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    server.route("news.google.com", "/rss/search",
                 TestHttpReply::text(RssFeed::of({
                     {"Acme recalls toasters - Reuters", "https://news.google.com/articles/x?url=https%3A%2F%2Fwww.reuters.com%2Facme",
                      RssFeed::date(now), "Reuters|https://www.reuters.com"},
                     {"Ahead by 23 hours", "https://acme.com/soon", RssFeed::date(now.addSecs(23 * 3600))},
                     {"Ahead by 30 hours", "https://acme.com/later", RssFeed::date(now.addSecs(30 * 3600))},
                     {"Shared story", "https://shared.example/story"},
                 })));
    server.route("other.com", "/feed", TestHttpReply::text(RssFeed::of({{"Shared story", "https://shared.example/story"}})));

    EXPECT_EQ(QCoro::waitFor(scanner.scan(other)).newItems, 1);
    EXPECT_EQ(QCoro::waitFor(scanner.scan(acme)), (ScanReport{.newItems = 2, .scanned = 1, .failed = 0}))
        << "the story another company stored is not counted again";

    const QList<ItemRecord> items = t.store->items(acme, 10);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].title, "Ahead by 23 hours");
    EXPECT_EQ(items[1].url, "https://www.reuters.com/acme");
    EXPECT_EQ(items[1].title, "Acme recalls toasters");
    EXPECT_EQ(items[1].publisher, "reuters.com");
    EXPECT_EQ(items[1].severity, "high");
}

TEST(ScannerEntries, BecomeItemsOrAreSkipped)
{
    const SourceRecord source{.id = 7, .companyId = 3, .kind = "google_news", .url = "https://news.example/rss"};
    const QDateTime now(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC);
    struct Case {
        ParsedItem entry;
        std::optional<QString> title; // none: skipped
        QString publisher;
    };
    const Case cases[] = {
        {{.title = "Acme wins - The Paper", .link = "https://www.paper.example/a", .sourceName = "The Paper"},
         "Acme wins", "paper.example"},
        {{.title = " - The Paper", .link = "https://paper.example/b", .sourceName = "The Paper"},
         " - The Paper", "paper.example"},
        {{.title = "Acme wins - The Paper", .link = "https://paper.example/c", .sourceName = ""},
         "Acme wins - The Paper", "paper.example"},
        {{.title = "Carried", .link = "https://agg.example/d", .sourceURL = "not a url"}, "Carried", ""},
        {{.title = "Mail", .link = "mailto:press@acme.com"}, std::nullopt, {}},
        {{.title = "Soon", .link = "https://acme.com/e", .published = now.addSecs(86399)}, "Soon", "acme.com"},
        {{.title = "Too soon", .link = "https://acme.com/f", .published = now.addSecs(86400)}, std::nullopt, {}},
    };
    for (const Case &each : cases) {
        const std::optional<ItemRecord> item = Scanner::record(each.entry, source, now);
        ASSERT_EQ(item.has_value(), each.title.has_value()) << each.entry.title.toStdString();
        if (!item)
            continue;
        EXPECT_EQ(item->title, *each.title);
        EXPECT_EQ(item->publisher, each.publisher);
        EXPECT_EQ(item->sourceId, 7);
        EXPECT_EQ(item->companyId, 3);
        EXPECT_EQ(item->publishedAt, each.entry.published.value_or(now));
        EXPECT_EQ(item->discoveredAt, now);
    }
}

TEST_F(Scanning, FeedsOnOneHostAreSpacedAndBatchesHoldFive)
{
    // The scanner's clock stands still and its waits are recorded, not
    // slept: each wait is the way to a slot of its own.
    const QDateTime start = QDateTime::currentDateTimeUtc();
    QDateTime now = start;
    QList<std::chrono::milliseconds> waits;
    scanner.setClock([&] { return now; }, [&](std::chrono::milliseconds wait) -> QCoro::Task<> {
        waits.append(wait);
        co_return;
    });
    const qint64 acme = company("acme.com");
    for (int i = 1; i <= 3; ++i)
        feed(acme, QString("https://acme.com/feed%1").arg(i));
    for (int i = 1; i <= 9; ++i) {
        const QString host = QString("site%1.example").arg(i);
        feed(acme, "https://" + host + "/feed");
        // A slow answer makes the batches visible in the arrival times.
        server.route(host.toLatin1(), "/feed", TestHttpReply::withStatus(404).after(300ms));
    }
    server.setFallback([](const TestHttpRequest &) { return TestHttpReply::withStatus(404); });

    EXPECT_EQ(scanAll().scanned, 12);
    ASSERT_EQ(server.requests().size(), 12);

    // The three feeds on acme.com take slots 1.2 seconds apart, in the order
    // they came; the nine other hosts never wait.
    EXPECT_EQ(waits, QList<std::chrono::milliseconds>({1200ms, 2400ms}));

    // The feeds come in store order: the three on acme.com and the first two
    // sites make the first batch. Each later batch starts only when the
    // slowest of the one before has finished.
    const auto arrival = [&](const QByteArray &host) { return requestsFor(host).constFirst().arrivedAt; };
    const auto atLeastAnAnswerAfter = [&](const QByteArray &later, const QByteArray &earlier) {
        EXPECT_GE(seconds(arrival(later) - arrival(earlier)), 0.29) << later.constData() << " after " << earlier.constData();
    };
    for (const char *second : {"site3.example", "site4.example", "site5.example", "site6.example", "site7.example"}) {
        for (const char *first : {"site1.example", "site2.example"})
            atLeastAnAnswerAfter(second, first);
        for (const char *third : {"site8.example", "site9.example"})
            atLeastAnAnswerAfter(third, second);
    }

    // The spacing holds across scans: a second from one second later waits
    // for the slot after the last one taken.
    waits.clear();
    now = start.addSecs(1);
    scanAll();
    EXPECT_EQ(waits.value(0), 2600ms);
}

TEST_F(Scanning, ASecondFullScanDuringOneReturnsZerosButACompanyScanProceeds)
{
    const qint64 acme = company("acme.com");
    feed(acme, "https://acme.com/slow");
    server.route("acme.com", "/slow", TestHttpReply::withStatus(404).after(400ms));
    const qint64 other = company("other.com");
    feed(other, "https://other.com/feed");
    server.route("other.com", "/feed", TestHttpReply::text(RssFeed::of({{"Other news", "https://other.com/a"}})));

    auto running = scanner.scanAll();
    EXPECT_EQ(QCoro::waitFor(scanner.scanAll()), ScanReport{});
    // The company scan waits its turn on other.com, by when the full scan
    // has stored the one item there.
    EXPECT_EQ(QCoro::waitFor(scanner.scan(other)), (ScanReport{.newItems = 0, .scanned = 1, .failed = 0}));
    EXPECT_EQ(QCoro::waitFor(running), (ScanReport{.newItems = 1, .scanned = 2, .failed = 1}));
    EXPECT_EQ(requestsFor("other.com").size(), 2);
}

// Both answers that may ask for a pause: too many requests, and a service
// unavailable for a while.
class Pausing : public Scanning, public testing::WithParamInterface<int>
{
};

TEST_P(Pausing, AHostThatAsksForAPauseIsLeftAloneUntilThen)
{
    const qint64 acme = company("acme.com");
    const SourceRecord busy = feed(acme, "https://busy.example/one");
    feed(acme, "https://busy.example/two");
    const SourceRecord other = feed(acme, "https://other.example/feed");
    // The clock stands still; the wait for the host's next turn lasts until
    // its first answer has come back, as 1.2 seconds would. (Fetches are
    // recorded only once their batch is done.)
    QDateTime now = QDateTime::currentDateTimeUtc();
    scanner.setClock([&] { return now; }, [&](std::chrono::milliseconds) -> QCoro::Task<> {
        for (int tries = 0; tries < 500 && requestsFor("busy.example").isEmpty(); ++tries)
            co_await QCoro::sleepFor(10ms);
        co_await QCoro::sleepFor(200ms);
    });
    const QByteArray items = RssFeed::of({{"Acme ships", "https://acme.com/a"}});
    TestHttpReply pause = TestHttpReply::withStatus(GetParam());
    pause.headers.append(std::pair<QByteArray, QByteArray>("Retry-After", "120"));
    server.route("busy.example", "/one", pause);
    server.route("busy.example", "/two", TestHttpReply::text(items));
    server.route("other.example", "/feed", TestHttpReply::text(items));

    // The answer is recorded as any failure; the host's other feed waits.
    const ScanReport first = scanAll();
    EXPECT_EQ(first.scanned, 2);
    EXPECT_EQ(first.failed, 1);
    EXPECT_EQ(reread(busy).lastErrorText(), "HTTP " + QString::number(GetParam()));
    EXPECT_EQ(requestsFor("busy.example").size(), 1);

    // A minute on, the host is still skipped, silently; others are asked.
    now = now.addSecs(60);
    EXPECT_EQ(scanAll().scanned, 1);
    EXPECT_EQ(requestsFor("busy.example").size(), 1);
    EXPECT_EQ(requestsFor("other.example").size(), 2);
    EXPECT_EQ(reread(busy).failureCount, 1);

    // Once the pause is over the host is asked again.
    now = now.addSecs(61);
    server.route("busy.example", "/one", TestHttpReply::text(items));
    EXPECT_EQ(scanAll().scanned, 3);
    EXPECT_EQ(requestsFor("busy.example").size(), 3);
    EXPECT_FALSE(reread(other).lastError) << reread(other).lastErrorText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Statuses, Pausing, testing::Values(429, 503));

// A feed whose items cannot be written records why, stores none of them, and
// the scan goes on with the others.
TEST_F(Scanning, AFailedWriteIsTheFeedsFailureAlone)
{
    const qint64 acme = company("acme.com");
    server.route("doomed.example", "/feed", TestHttpReply::text(RssFeed::of({{"Doomed one", "https://acme.com/d1"},
                                                                      {"Fine one", "https://acme.com/f1"}})));
    server.route("other.example", "/feed", TestHttpReply::text(RssFeed::of({{"Other news", "https://acme.com/o1"}})));
    const SourceRecord doomed = feed(acme, "https://doomed.example/feed");
    const SourceRecord other = feed(acme, "https://other.example/feed");
    Database(t.path()).execute("CREATE TRIGGER refuse BEFORE INSERT ON item WHEN NEW.title LIKE 'Doomed%' "
                               "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");

    EXPECT_EQ(scanAll(), (ScanReport{.newItems = 1, .scanned = 2, .failed = 1}));
    EXPECT_TRUE(reread(doomed).lastErrorText().contains("the disk is full")) << reread(doomed).lastErrorText().toStdString();
    EXPECT_EQ(reread(doomed).failureCount, 1);
    EXPECT_FALSE(reread(other).lastError);
    QStringList titles;
    for (const ItemRecord &item : t.store->items(acme, 10))
        titles.append(item.title);
    EXPECT_EQ(titles, QStringList{"Other news"}) << "the doomed feed's batch is written whole or not at all";
}

// Hosts that stall or trickle get their share of the scan's time, no more:
// the feed of a company added after them is still read in the same scan.
TEST_F(Scanning, StalledHostsCannotStarveTheFeedsAfterThem)
{
    const qint64 slow = company("slow.example");
    QList<SourceRecord> stalled;
    for (int i = 1; i <= 4; ++i) {
        const QByteArray host = "stall" + QByteArray::number(i) + ".example";
        server.route(host, "/feed", TestHttpReply::of(TestHttpReply::Kind::Stalled));
        stalled.append(feed(slow, "https://" + QString::fromLatin1(host) + "/feed"));
    }
    TestHttpReply trickle = TestHttpReply::of(TestHttpReply::Kind::Trickle);
    trickle.trickleInterval = 1ms;
    server.route("trickle.example", "/feed", trickle);
    stalled.append(feed(slow, "https://trickle.example/feed"));
    const qint64 later = company("later.example");
    const SourceRecord fine = feed(later, "https://later.example/feed");
    server.route("later.example", "/feed", TestHttpReply::text(RssFeed::of({{"Later news", "https://later.example/a"}})));

    // Two batches share four seconds; each fetch alone could take a minute.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(scanAll(4s), (ScanReport{.newItems = 1, .scanned = 6, .failed = 5}));
    EXPECT_LT(seconds(std::chrono::steady_clock::now() - started), 15);

    for (const SourceRecord &each : stalled)
        EXPECT_EQ(reread(each).lastError, "The request timed out.") << each.url.toStdString();
    EXPECT_FALSE(reread(fine).lastError);
    EXPECT_TRUE(t.store->items(slow, 10).isEmpty());
    const QList<ItemRecord> items = t.store->items(later, 10);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].title, "Later news");
}

TEST_F(Scanning, OneFetchStoresTheNewestThousandEntries)
{
    const qint64 acme = company("acme.com");
    feed(acme, "https://acme.com/feed");
    // Oldest first, so that keeping the document's first entries would keep
    // the wrong ones.
    const QDateTime newest(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC);
    QList<Entry> entries;
    for (int age = 1199; age >= 0; --age)
        entries.append({QString("Entry %1").arg(age), QString("https://acme.com/%1").arg(age),
                        RssFeed::date(newest.addSecs(-60 * age))});
    server.route("acme.com", "/feed", TestHttpReply::text(RssFeed::of(entries)));

    EXPECT_EQ(scanAll(), (ScanReport{.newItems = 1000, .scanned = 1, .failed = 0}));
    const QList<ItemRecord> items = t.store->items(acme, 2000);
    ASSERT_EQ(items.size(), 1000);
    EXPECT_EQ(items.first().title, "Entry 0");
    EXPECT_EQ(items.last().title, "Entry 999");
}
