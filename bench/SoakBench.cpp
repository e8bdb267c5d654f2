// A panel left running: the real window and model over 100 companies with
// one feed each on a loopback server, rescanned again and again, with ten
// new items served before every rescan. Memory is sampled after each scan
// once the first few have settled: the heap in use (what the program holds,
// free of the allocator's habits) and the resident set (what the system
// sees), both reported as growth per scan, also over the later half of the
// scans alone (a cache that fills up grows early and then stops); the heap's
// growth per stored item; and SQLite's own share of the heap (its page cache
// grows with the file up to its bound). A panel that holds nothing beyond
// its stored items grows by no more than they cost.
#include "ModelParts.h"
#include "PanelEngine.h"
#include "PanelTypes.h"
#include "Scanner.h"
#include "ScopedConnectTo.h"
#include "Store.h"
#include "TestHttpServer.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <vector>

Q_IMPORT_QML_PLUGIN(PelmorPlugin)

namespace {

constexpr int companyCount = 100;
constexpr int firstItemsPerFeed = 5;
constexpr int newItemsPerScan = 10;
constexpr int settlingScans = 5;

// The feeds as served: each starts with a few items, and every round adds
// one item to each of ten feeds in turn, dated as it is served.
class GrowingFeeds
{
public:
    void nextRound() { ++m_round; }

    QByteArray feed(int company) const
    {
        const QByteArray host = "company" + QByteArray::number(company) + ".example";
        QByteArray xml = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>" + host + "</title>";
        const auto item = [&](const QByteArray &key, const QByteArray &title) {
            xml += "<item><title>" + title + "</title><link>https://" + host + "/news/" + key + "</link><pubDate>"
                + m_start.toString(Qt::RFC2822Date).toLatin1() + "</pubDate></item>";
        };
        for (int i = 0; i < firstItemsPerFeed; ++i)
            item("first" + QByteArray::number(i), "Company " + QByteArray::number(company) + " opens office number " + QByteArray::number(i));
        for (int round = 1; round <= m_round; ++round) {
            for (int k = 0; k < newItemsPerScan; ++k) {
                if ((round * newItemsPerScan + k) % companyCount == company) {
                    const QByteArray n = QByteArray::number(round);
                    item("round" + n, "Company " + QByteArray::number(company) + " reports milestone " + n + " to investors");
                }
            }
        }
        return xml + "</channel></rss>";
    }

private:
    std::atomic<int> m_round = 0;
    QDateTime m_start = QDateTime::currentDateTimeUtc();
};

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// Items stored: counted, for identifiers are not (an insert that a stored
// address turns away may still use one up).
qint64 storedItems(Store &store, const QList<qint64> &companies)
{
    qint64 items = 0;
    for (const qint64 company : companies)
        items += store.itemCount(company);
    return items;
}

qint64 heapInUse()
{
    return qint64(mallinfo2().uordblks);
}

// Runs one scan of every company through the model and waits for its end.
void scanAll(ScanSchedule &schedule)
{
    QEventLoop loop;
    const auto done = QObject::connect(&schedule, &ScanSchedule::isScanningChanged, &loop, [&] {
        if (!schedule.isScanning())
            loop.quit();
    });
    schedule.rescan();
    if (schedule.isScanning())
        loop.exec();
    QObject::disconnect(done);
}

void rescansWithNewItems(benchmark::State &state)
{
    GrowingFeeds feeds;
    TestHttpServer server;
    server.setFallback([&](const TestHttpRequest &request) {
        const int company = QByteArray(request.host).remove(0, 7).split('.').value(0).toInt();
        return TestHttpReply::text(feeds.feed(company), "application/rss+xml");
    });
    const ScopedConnectTo connectTo(server.connectTo());

    QTemporaryDir directory;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, directory.path());
    Store store(directory.filePath(QStringLiteral("soak.sqlite")));
    QList<qint64> companies;
    for (int i = 0; i < companyCount; ++i) {
        const QString host = QStringLiteral("company%1.example").arg(i);
        const qint64 id = *store.addCompany(QStringLiteral("Company %1").arg(i), host, 0, {}, 60, QStringLiteral("high")).id;
        store.addSource(id, SourceKind::press, QStringLiteral("https://%1/feed.xml").arg(host), {});
        companies.append(id);
    }
    Scanner scanner(store);
    ModelParts parts(store, scanner);
    PanelParts::setInstance(&parts);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow *window = PanelEngine::loadWindow(engine);
    if (!window) {
        state.SkipWithError("the panel did not load");
        return;
    }
    window->show();

    // The server runs in this process: what it records of the requests
    // would count as the panel's growth.
    const auto rescan = [&] {
        scanAll(parts.schedule);
        feeds.nextRound();
        server.clearRequests();
    };
    for (int i = 0; i < settlingScans; ++i)
        rescan();
    const qint64 heapBefore = heapInUse();
    const qint64 sqliteBefore = sqlite3_memory_used();
    const qint64 residentBefore = residentBytes();
    const qint64 itemsBefore = storedItems(store, companies);
    std::vector<qint64> heapAfterScan;
    std::vector<qint64> residentAfterScan;
    for (auto _ : state) {
        rescan();
        heapAfterScan.push_back(heapInUse());
        residentAfterScan.push_back(residentBytes());
    }
    const double scans = static_cast<double>(state.iterations());
    const double stored = static_cast<double>(storedItems(store, companies) - itemsBefore);
    // Growth per scan over the later half of the samples.
    const auto lateGrowthKb = [](const std::vector<qint64> &samples) {
        const std::size_t half = samples.size() / 2;
        return half > 0 ? static_cast<double>(samples.back() - samples[half - 1]) / 1024.0
                / static_cast<double>(samples.size() - half)
                        : 0;
    };
    state.counters["heap_growth_kb_per_scan"] = static_cast<double>(heapInUse() - heapBefore) / 1024.0 / scans;
    state.counters["late_heap_growth_kb_per_scan"] = lateGrowthKb(heapAfterScan);
    state.counters["sqlite_growth_kb_per_scan"] = static_cast<double>(sqlite3_memory_used() - sqliteBefore) / 1024.0 / scans;
    state.counters["rss_growth_kb_per_scan"] = static_cast<double>(residentBytes() - residentBefore) / 1024.0 / scans;
    state.counters["late_rss_growth_kb_per_scan"] = lateGrowthKb(residentAfterScan);
    state.counters["heap_growth_bytes_per_item"] = stored > 0 ? static_cast<double>(heapInUse() - heapBefore) / stored : 0;
    state.counters["items_per_scan"] = stored / scans;
    state.counters["rss_mb"] = static_cast<double>(residentBytes()) / 1e6;
}
// PELMOR_SOAK_SCANS=<n> runs that many measured scans instead of 40: a long
// run under a heap profiler tells a bounded cache from a leak.
BENCHMARK(rescansWithNewItems)
    ->Iterations(qEnvironmentVariableIntValue("PELMOR_SOAK_SCANS") > 0 ? qEnvironmentVariableIntValue("PELMOR_SOAK_SCANS")
                                                                        : 40)
    ->Unit(benchmark::kMillisecond);

}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
