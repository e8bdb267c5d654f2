#include "ModelParts.h"
#include "BenchData.h"
#include "CompanyListModel.h"
#include "Scanner.h"
#include "SearchResultListModel.h"
#include "Store.h"
#include "StoryListModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <array>
#include <ctime>

namespace {

constexpr int companyCount = 20;
constexpr int itemsPerCompany = 5000;

// Twenty companies with 5,000 items each.
struct Fixture {
    Fixture()
        : store(directory.filePath(QStringLiteral("bench.sqlite")))
        , scanner(store)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, directory.path());
        companyIds = fillBenchCompanies(store, companyCount, itemsPerCompany);
    }

    QTemporaryDir directory;
    Store store;
    Scanner scanner;
    Preferences preferences;
    QList<qint64> companyIds;
};

Fixture &fixture()
{
    static Fixture shared;
    return shared;
}

void bareRead(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        for (const qint64 id : std::as_const(f.companyIds))
            benchmark::DoNotOptimize(f.store.items(id, itemsPerCompany));
    }
    state.SetItemsProcessed(state.iterations() * companyCount * itemsPerCompany);
}
BENCHMARK(bareRead)->Unit(benchmark::kMillisecond);

// A reload after a change that touched no items (an outlet, the window, a
// setting): the model keeps the items it read.
void reload(benchmark::State &state)
{
    Fixture &f = fixture();
    AppModel model(f.store, f.preferences);
    model.setWindow(static_cast<TimeWindow>(state.range(0)));
    for (auto _ : state)
        model.reload();
    state.SetLabel(toText(model.window()).toStdString());
    state.SetItemsProcessed(state.iterations() * companyCount * itemsPerCompany);
}
BENCHMARK(reload)
    ->Arg(static_cast<int>(TimeWindow::all))
    ->Arg(static_cast<int>(TimeWindow::day))
    ->Unit(benchmark::kMillisecond);

// A reload after a scan stored items: every company's items are read again,
// and only new or changed ones are worked out anew.
void reloadAfterScan(benchmark::State &state)
{
    Fixture &f = fixture();
    AppModel model(f.store, f.preferences);
    model.setWindow(static_cast<TimeWindow>(state.range(0)));
    const qint64 firstItem = *f.store.items(f.companyIds.first(), 1).first().id;
    for (auto _ : state) {
        state.PauseTiming();
        f.store.markRead({firstItem});
        state.ResumeTiming();
        model.reload();
    }
    state.SetLabel(toText(model.window()).toStdString());
    state.SetItemsProcessed(state.iterations() * companyCount * itemsPerCompany);
}
BENCHMARK(reloadAfterScan)
    ->Arg(static_cast<int>(TimeWindow::all))
    ->Arg(static_cast<int>(TimeWindow::day))
    ->Unit(benchmark::kMillisecond);

// The worst reload: a model that has seen none of the items opens on the
// "all" window, so that every item is read, worked out and grouped.
void firstReload(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        AppModel model(f.store, f.preferences);
        model.setWindow(TimeWindow::all);
        benchmark::DoNotOptimize(model.companies());
    }
    state.SetItemsProcessed(state.iterations() * companyCount * itemsPerCompany);
}
BENCHMARK(firstReload)->Unit(benchmark::kMillisecond);

// The CPU time of the calling thread, in milliseconds.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Runs the event loop, asleep between events, until what was asked of the
// model is published.
void waitUntilSettled(AppModel &model)
{
    QEventLoop loop;
    QObject::connect(&model, &AppModel::settled, &loop, &QEventLoop::quit);
    if (!model.isSettled())
        loop.exec();
}

// The model on the "All" window with the company list attached as the
// panel attaches it, its first read published.
struct AllWindow {
    explicit AllWindow(Fixture &f)
        : parts(f.store, f.scanner)
    {
        model.setWindow(TimeWindow::all);
        companies.setAppModel(&model);
        waitUntilSettled(model);
    }

    ModelParts parts;
    AppModel &model = parts.model;
    CompanyListModel companies;
};

// A click on the "All" window, timed until the event loop is idle again:
// from the store write to the last row the panel's lists change, with the
// company list and the clicked company's stories attached as the panel
// attaches them, the reload or rebuild it asks for included. gui_ms is the
// main thread's own time in that span; the rest is the builder's thread.
enum class Click { markRead, hide, feedSwitch, outletHide, windowSwitch };

void click(benchmark::State &state)
{
    Fixture &f = fixture();
    AllWindow shown(f);
    AppModel &model = shown.model;
    StoryListModel stories;
    stories.setCompanyId(f.companyIds.first());
    stories.setAppModel(&model);
    waitUntilSettled(model);

    const auto kind = static_cast<Click>(state.range(0));
    const QList<ItemRecord> items = f.store.items(f.companyIds.first(), itemsPerCompany);
    const SourceRecord feed = f.store.sources(f.companyIds.first()).first();
    const Publisher outlet = model.publishers().first();
    qsizetype next = 0;
    bool on = false;
    double gui = 0;
    for (auto _ : state) {
        const double started = threadMilliseconds();
        const qint64 item = *items.at(next++ % items.size()).id;
        switch (kind) {
        case Click::markRead:
            model.markRead({item});
            break;
        case Click::hide:
            model.setHidden(true, {item});
            break;
        case Click::feedSwitch:
            shown.parts.feeds.setFeedEnabled(*feed.id, on = !on);
            break;
        case Click::outletHide:
            model.setDisplayed(on = !on, {outlet.id});
            break;
        case Click::windowSwitch:
            model.setWindow((on = !on) ? TimeWindow::day : TimeWindow::all);
            break;
        }
        waitUntilSettled(model);
        gui += threadMilliseconds() - started;
        if (kind == Click::hide) {
            state.PauseTiming();
            model.setHidden(false, {item});
            waitUntilSettled(model);
            state.ResumeTiming();
        }
    }
    f.store.setSourceEnabled(true, *feed.id);
    f.store.markUnread(24 * 365 * 10);
    static constexpr std::array labels{"mark read", "hide", "feed switch", "outlet hide", "window switch"};
    state.SetLabel(labels[std::size_t(state.range(0))]);
    state.counters["gui_ms"] = benchmark::Counter(gui, benchmark::Counter::kAvgIterations);
}
BENCHMARK(click)
    ->Arg(static_cast<int>(Click::markRead))
    ->Arg(static_cast<int>(Click::hide))
    ->Arg(static_cast<int>(Click::feedSwitch))
    ->Arg(static_cast<int>(Click::outletHide))
    ->Arg(static_cast<int>(Click::windowSwitch))
    ->MinTime(4)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A scan that stores 1,000 new items, ten feeds of a hundred, written as
// the scanner writes them on the main thread, and the reload that follows,
// with the panel on "All": the longest the main thread went without
// answering its event loop (max_stall_ms), measured by a 1 ms timer.
void scanStall(benchmark::State &state)
{
    Fixture &f = fixture();
    AllWindow shown(f);
    AppModel &model = shown.model;
    QElapsedTimer sinceTick;
    double longest = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
    });
    int round = 0;
    for (auto _ : state) {
        ++round;
        sinceTick.start();
        ticks.start(1);
        for (int feed = 0; feed < 10; ++feed) {
            const qint64 companyId = f.companyIds.at(feed);
            const qint64 sourceId = *f.store.sources(companyId).first().id;
            QList<ItemRecord> items;
            for (int i = 0; i < 100; ++i) {
                items.append({.sourceId = sourceId, .companyId = companyId,
                              .url = QStringLiteral("https://reuters.com/scan/%1/%2/%3").arg(round).arg(feed).arg(i),
                              .title = QStringLiteral("Round %1 brings news %2 of feed %3").arg(round).arg(i).arg(feed),
                              .publishedAt = QDateTime::currentDateTimeUtc(),
                              .discoveredAt = QDateTime::currentDateTimeUtc(),
                              .severity = QStringLiteral("routine"),
                              .publisher = QStringLiteral("reuters.com")});
            }
            f.store.insert(items);
            // The scanner lets the event loop run between feeds.
            QCoreApplication::processEvents();
        }
        model.requestReload();
        waitUntilSettled(model);
        ticks.stop();
    }
    state.counters["max_stall_ms"] = longest;
}
BENCHMARK(scanStall)->Iterations(3)->Unit(benchmark::kMillisecond);

// Typing a word into the panel's search, a letter at a time, in a day's
// window and in "All": the time from a keystroke to the results shown.
void typing(benchmark::State &state)
{
    Fixture &f = fixture();
    AppModel model(f.store, f.preferences);
    model.setWindow(static_cast<TimeWindow>(state.range(0)));
    SearchResultListModel results;
    results.setAppModel(&model);
    QCoreApplication::processEvents();
    const QString word = QStringLiteral("analysts");
    int found = 0;
    for (auto _ : state) {
        for (qsizetype length = 1; length <= word.size(); ++length)
            results.setText(word.left(length));
        state.PauseTiming();
        found = results.rowCount();
        results.setText({});
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * word.size());
    state.counters["stories"] = found;
    state.SetLabel(toText(static_cast<TimeWindow>(state.range(0))).toStdString());
}
BENCHMARK(typing)->Arg(static_cast<int>(TimeWindow::day))->Arg(static_cast<int>(TimeWindow::all))->Unit(benchmark::kMillisecond);

}
