#include "AppModel.h"
#include "BenchData.h"
#include "CompanyListModel.h"
#include "Scanner.h"
#include "SearchResultListModel.h"
#include "Store.h"
#include "StoryListModel.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>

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
    AppModel model(f.store, f.scanner);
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
    AppModel model(f.store, f.scanner);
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
        AppModel model(f.store, f.scanner);
        model.setWindow(TimeWindow::all);
        benchmark::DoNotOptimize(model.companies());
    }
    state.SetItemsProcessed(state.iterations() * companyCount * itemsPerCompany);
}
BENCHMARK(firstReload)->Unit(benchmark::kMillisecond);

// A click on the "All" window: from the store write to the last row the
// panel's lists change, with the company list and the clicked company's
// stories attached as the panel attaches them. Whatever the model leaves for
// later (the reload it was asked for) runs between clicks, untimed.
enum class Click { markRead, hide, feedSwitch };

void click(benchmark::State &state)
{
    Fixture &f = fixture();
    AppModel model(f.store, f.scanner);
    model.setWindow(TimeWindow::all);
    CompanyListModel companies;
    companies.setAppModel(&model);
    StoryListModel stories;
    stories.setCompanyId(f.companyIds.first());
    stories.setAppModel(&model);
    QCoreApplication::processEvents();

    const auto kind = static_cast<Click>(state.range(0));
    const QList<ItemRecord> items = f.store.items(f.companyIds.first(), itemsPerCompany);
    const SourceRecord feed = f.store.sources(f.companyIds.first()).first();
    qsizetype next = 0;
    bool on = false;
    for (auto _ : state) {
        const qint64 item = *items.at(next++ % items.size()).id;
        switch (kind) {
        case Click::markRead:
            model.markRead({item});
            break;
        case Click::hide:
            model.setHidden(true, {item});
            break;
        case Click::feedSwitch:
            model.setFeedEnabled(feed, on = !on);
            break;
        }
        state.PauseTiming();
        QCoreApplication::processEvents();
        if (kind == Click::hide)
            f.store.setHidden(false, {item});
        state.ResumeTiming();
    }
    f.store.setSourceEnabled(true, *feed.id);
    f.store.markUnread(24 * 365 * 10);
    static constexpr std::array labels{"mark read", "hide", "feed switch"};
    state.SetLabel(labels[std::size_t(state.range(0))]);
}
BENCHMARK(click)
    ->Arg(static_cast<int>(Click::markRead))
    ->Arg(static_cast<int>(Click::hide))
    ->Arg(static_cast<int>(Click::feedSwitch))
    ->Unit(benchmark::kMillisecond);

// Typing a word into the panel's search, a letter at a time, in a day's
// window and in "All": the time from a keystroke to the results shown.
void typing(benchmark::State &state)
{
    Fixture &f = fixture();
    AppModel model(f.store, f.scanner);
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
