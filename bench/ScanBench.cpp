// Scans by the real program against a loopback server: a full scan of 100
// companies, each with one feed of 100 items on a host of its own, beside
// newsboat reading the same feeds; where that scan's CPU goes; what its
// writes cost by journal and by transaction; and the peak memory of a scan
// whose first batch is all hostile.

#include "ChildProcess.h"
#include "FeedParser.h"
#include "HostileBatch.h"
#include "ManyFeeds.h"
#include "Scanner.h"
#include "Store.h"
#include "TestHttpServer.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <ctime>
#include <memory>
#include <utility>

namespace {

constexpr int feedCount = 100;
constexpr int itemsPerFeed = 100;

double processCpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// A fresh copy of the prepared database, without the log a store left.
QString freshCopy(const QTemporaryDir &directory, const QString &prepared)
{
    const QString path = directory.filePath("scan.sqlite");
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + suffix);
    QFile::copy(prepared, path);
    return path;
}

// A scan's environment over a fresh copy of the prepared database, every host
// reaching the loopback server.
QProcessEnvironment freshScan(const QTemporaryDir &directory, const QString &prepared, const TestHttpServer &server)
{
    const QString path = freshCopy(directory, prepared);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PELMOR_DB", path);
    environment.insert("PELMOR_DEBUG_CONNECT_TO", server.connectTo());
    return environment;
}

// Newsboat, a general feed reader, set up to read the same feeds from the
// same server: every host reaches it as a proxy, over plain HTTP as ours does.
struct Newsboat {
    QString program = QStandardPaths::findExecutable("newsboat");
    QString urls;
    QString config;
    QString cache;

    Newsboat(const QTemporaryDir &directory, const TestHttpServer &server)
        : urls(directory.filePath("newsboat-urls"))
        , config(directory.filePath("newsboat-config"))
        , cache(directory.filePath("newsboat-cache.db"))
    {
        QFile urlFile(urls);
        urlFile.open(QIODevice::WriteOnly);
        for (int i = 1; i <= feedCount; ++i)
            urlFile.write(QString("http://" + ManyFeeds::host(i) + "/feed.xml\n").toUtf8());
        QFile configFile(config);
        configFile.open(QIODevice::WriteOnly);
        configFile.write(QString("use-proxy yes\nproxy %1:%2\nproxy-type http\n")
                             .arg(server.address().toString())
                             .arg(server.port())
                             .toUtf8());
    }

    // One "newsboat -x reload" into a fresh cache; returns the run and the
    // number of items it stored.
    std::pair<ChildRun, int> reload(const QTemporaryDir &directory) const
    {
        QFile::remove(cache);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", directory.path());
        environment.remove("no_proxy");
        environment.remove("NO_PROXY");
        const ChildRun run = runChild(program, {"-u", urls, "-C", config, "-c", cache, "-x", "reload"}, environment);
        return {run, storedItems()};
    }

    int storedItems() const
    {
        sqlite3 *db = nullptr;
        sqlite3_stmt *count = nullptr;
        int items = 0;
        if (sqlite3_open_v2(cache.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
            && sqlite3_prepare_v2(db, "SELECT count(*) FROM rss_item", -1, &count, nullptr) == SQLITE_OK
            && sqlite3_step(count) == SQLITE_ROW)
            items = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        sqlite3_close(db);
        return items;
    }
};

// The hundred feeds on the loopback server, and a database that holds their
// companies, each scan starting from a fresh copy of it.
struct HundredFeeds {
    ManyFeeds sites{feedCount, itemsPerFeed};
    QTemporaryDir directory;
    QString prepared = directory.filePath("prepared.sqlite");
    // Each feed with the body the server sends for it.
    QList<std::pair<SourceRecord, QByteArray>> bodies;

    HundredFeeds()
    {
        Store store(prepared);
        sites.addTo(store);
        for (const SourceRecord &feed : store.sources())
            bodies.append({feed, ManyFeeds::feedFor(QUrl(feed.url).host().toUtf8(), itemsPerFeed)});
    }

    // What the scanner makes of the bodies: one fetch per feed.
    QList<FeedFetch> parsed() const
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QList<FeedFetch> fetches;
        for (const auto &[feed, body] : bodies) {
            FeedFetch fetch{.sourceId = *feed.id};
            const std::optional<ParsedFeed> document = FeedParser::parseDocument(body);
            for (const ParsedItem &entry : document->items) {
                if (std::optional<ItemRecord> item = Scanner::record(entry, feed, now))
                    fetch.items.append(std::move(*item));
            }
            fetches.append(std::move(fetch));
        }
        return fetches;
    }
};

// Stores the fetches, so many feeds to a transaction.
void storeFetches(Store &store, const QList<FeedFetch> &fetches, int feedsPerTransaction)
{
    for (qsizetype first = 0; first < fetches.size(); first += feedsPerTransaction) {
        QList<FeedFetch> batch = fetches.mid(first, feedsPerTransaction);
        store.recordFetches(batch);
    }
}

// A full scan of the hundred feeds into a fresh copy of a database that holds
// their companies. When newsboat is installed, each iteration also has it
// read the same feeds into a fresh cache, and both CPU times per stored item
// are reported side by side. Our spacing of requests per host makes the scan
// slower by the clock by design; only CPU is compared.
void fullScanOfOneHundredFeeds(benchmark::State &state)
{
    const HundredFeeds feeds;
    const TestHttpServer &server = feeds.sites.server;
    const Newsboat newsboat(feeds.directory, server);

    int stored = 0;
    double cpu = 0;
    double wall = 0;
    int newsboatStored = 0;
    double newsboatCpu = 0;
    for (auto _ : state) {
        const ChildRun scan = runChild(PELMOR_BINARY, {"--scan"}, freshScan(feeds.directory, feeds.prepared, server));
        if (!scan.succeeded || !scan.output.startsWith("checked 100 sources, 0 failed, 10000 new items")) {
            state.SkipWithError(scan.output.isEmpty() ? "the scan failed" : scan.output.constData());
            break;
        }
        state.SetIterationTime(scan.wallSeconds);
        cpu += scan.cpuSeconds;
        wall += scan.wallSeconds;
        stored += feedCount * itemsPerFeed;

        if (newsboat.program.isEmpty())
            continue;
        const auto [reload, items] = newsboat.reload(feeds.directory);
        if (!reload.succeeded || items != feedCount * itemsPerFeed) {
            state.SkipWithError("newsboat did not store every item");
            break;
        }
        newsboatCpu += reload.cpuSeconds;
        newsboatStored += items;
    }
    if (stored == 0)
        return;
    state.counters["cpu_us_per_item"] = cpu * 1e6 / stored;
    // Feeds go out in fixed batches of five: twenty batches per scan.
    state.counters["wall_ms_per_batch"] = wall * 1e3 / static_cast<double>(state.iterations() * (feedCount / 5));
    if (newsboatStored > 0) {
        state.counters["newsboat_cpu_us_per_item"] = newsboatCpu * 1e6 / newsboatStored;
        state.counters["cpu_ratio_to_newsboat"] = (cpu / stored) / (newsboatCpu / newsboatStored);
    } else {
        state.SetLabel("newsboat is not installed: no comparison");
    }
}
BENCHMARK(fullScanOfOneHundredFeeds)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Where the full scan's CPU goes, per stored item: parsing the bodies into
// records (as the scanner does), storing them five feeds to a transaction
// less the index, the search index (what FTS5's rebuild of the stored items
// costs), and the rest of the program's run (start, network, exit), which is
// the whole scan's CPU less the three.
void scanCpuSplit(benchmark::State &state)
{
    const HundredFeeds feeds;
    constexpr double items = feedCount * itemsPerFeed;
    double parse = 0;
    double store = 0;
    double index = 0;
    double whole = 0;
    for (auto _ : state) {
        double start = processCpuSeconds();
        const QList<FeedFetch> fetches = feeds.parsed();
        parse += processCpuSeconds() - start;

        auto fresh = std::make_unique<Store>(freshCopy(feeds.directory, feeds.prepared));
        start = processCpuSeconds();
        storeFetches(*fresh, fetches, Scanner::maxConcurrent);
        // Closing copies the log back into the file: part of the cost.
        fresh.reset();
        store += processCpuSeconds() - start;

        Database database(feeds.directory.filePath("scan.sqlite"));
        start = processCpuSeconds();
        database.execute("INSERT INTO item_search (item_search) VALUES ('rebuild')");
        index += processCpuSeconds() - start;

        const ChildRun scan = runChild(PELMOR_BINARY, {"--scan"}, freshScan(feeds.directory, feeds.prepared, feeds.sites.server));
        if (!scan.succeeded) {
            state.SkipWithError("the scan failed");
            break;
        }
        whole += scan.cpuSeconds;
    }
    const double perItem = 1e6 / (items * static_cast<double>(state.iterations()));
    state.counters["parse_us_per_item"] = parse * perItem;
    state.counters["store_us_per_item"] = (store - index) * perItem;
    state.counters["index_us_per_item"] = index * perItem;
    state.counters["rest_us_per_item"] = (whole - parse - store) * perItem;
}
BENCHMARK(scanCpuSplit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The scan's writes alone, by how commits reach the file (0: write-ahead log,
// synced at checkpoints; 1: the rollback journal, synced at every commit) and
// by feeds to a transaction (1, or a batch of five as the scanner stores
// them): the hundred feeds' records stored into a fresh copy of the database.
void storingOneHundredFeeds(benchmark::State &state)
{
    const HundredFeeds feeds;
    const QList<FeedFetch> fetches = feeds.parsed();
    const auto journal = state.range(0) == 0 ? Store::Journal::writeAhead : Store::Journal::rollback;
    const int feedsPerTransaction = static_cast<int>(state.range(1));
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<Store>(freshCopy(feeds.directory, feeds.prepared), journal);
        state.ResumeTiming();
        const double start = processCpuSeconds();
        storeFetches(*store, fetches, feedsPerTransaction);
        // Closing copies the log back into the file: part of the cost.
        store.reset();
        cpu += processCpuSeconds() - start;
    }
    state.counters["cpu_us_per_item"] = cpu * 1e6 / (feedCount * itemsPerFeed * static_cast<double>(state.iterations()));
    state.SetLabel(journal == Store::Journal::writeAhead ? "write-ahead log" : "rollback journal");
}
BENCHMARK(storingOneHundredFeeds)
    ->ArgsProduct({{0, 1}, {1, Scanner::maxConcurrent}})
    ->ArgNames({"journal", "feeds_per_transaction"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// Runs pelmor --scan in the environment; returns its peak resident memory in
// bytes as the kernel counted it, or -1.
qint64 peakMemoryOfScan(const QProcessEnvironment &environment)
{
    const ChildRun scan = runChild(PELMOR_BINARY, {"--scan"}, environment);
    return scan.succeeded ? scan.peakBytes : -1;
}

void hostileFirstBatch(benchmark::State &state)
{
    TestHttpServer server;
    QTemporaryDir directory;
    const QString prepared = directory.filePath("prepared.sqlite");
    {
        Store store(prepared);
        const qint64 id = *store.addCompany("Acme", "acme.com", 0, {}, 60, "high").id;
        for (const HostileFeed &feed : hostileBatch()) {
            server.route(feed.host, "/feed", feed.reply);
            store.addSource(id, SourceKind::press, feed.url(), {});
        }
    }

    qint64 peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QProcessEnvironment environment = freshScan(directory, prepared, server);
        state.ResumeTiming();

        const qint64 scanPeak = peakMemoryOfScan(environment);
        if (scanPeak < 0)
            state.SkipWithError("the scan failed");
        peak = std::max(peak, scanPeak);
    }
    state.counters["peak_mb"] = static_cast<double>(peak) / 1e6;
}
BENCHMARK(hostileFirstBatch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}
