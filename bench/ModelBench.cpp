#include "AppModel.h"
#include "BenchData.h"
#include "Scanner.h"
#include "Store.h"

#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

}
