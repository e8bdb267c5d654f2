// Scans by the real program against a loopback server: a full scan of 100
// companies, each with one feed of 100 items on a host of its own, beside
// newsboat reading the same feeds, and the peak memory of a scan whose first
// batch is all hostile.

#include "ChildProcess.h"
#include "HostileBatch.h"
#include "Store.h"
#include "TestHttpServer.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <utility>

namespace {

constexpr int feedCount = 100;
constexpr int itemsPerFeed = 100;

QByteArray feedFor(const QByteArray &host)
{
    QByteArray xml = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>" + host + "</title>";
    for (int i = 0; i < itemsPerFeed; ++i) {
        const QByteArray n = QByteArray::number(i);
        xml += "<item><title>" + host + " announces result number " + n + " for the quarter</title><link>https://"
            + host + "/news/" + n + "</link><description>Details of announcement " + n
            + ".</description><pubDate>Tue, 05 Mar 2024 14:30:00 GMT</pubDate></item>";
    }
    return xml + "</channel></rss>";
}

// A scan's environment over a fresh copy of the prepared database, every host
// reaching the loopback server.
QProcessEnvironment freshScan(const QTemporaryDir &directory, const QString &prepared, const TestHttpServer &server)
{
    const QString path = directory.filePath("scan.sqlite");
    QFile::remove(path);
    QFile::copy(prepared, path);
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
            urlFile.write(QString("http://site%1.example/feed.xml\n").arg(i).toUtf8());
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

// A full scan of the hundred feeds into a fresh copy of a database that holds
// their companies. When newsboat is installed, each iteration also has it
// read the same feeds into a fresh cache, and both CPU times per stored item
// are reported side by side. Our spacing of requests per host makes the scan
// slower by the clock by design; only CPU is compared.
void fullScanOfOneHundredFeeds(benchmark::State &state)
{
    TestHttpServer server;
    server.setFallback([](const TestHttpRequest &request) { return TestHttpReply::text(feedFor(request.host)); });

    QTemporaryDir directory;
    const QString prepared = directory.filePath("prepared.sqlite");
    {
        Store store(prepared);
        for (int i = 1; i <= feedCount; ++i) {
            const QString host = QString("site%1.example").arg(i);
            const qint64 id = *store.addCompany(host, host, 0, {}, 60, "high").id;
            store.addSource(id, SourceKind::press, "https://" + host + "/feed.xml", {});
        }
    }
    const Newsboat newsboat(directory, server);

    int stored = 0;
    double cpu = 0;
    double wall = 0;
    int newsboatStored = 0;
    double newsboatCpu = 0;
    for (auto _ : state) {
        const ChildRun scan = runChild(PELMOR_BINARY, {"--scan"}, freshScan(directory, prepared, server));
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
        const auto [reload, items] = newsboat.reload(directory);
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
