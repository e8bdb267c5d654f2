/*
 * Times storing items and reading them back from a store. Each benchmark builds a Fixture: a fresh
 * store in a temporary directory with one company and one feed, plus item records numbered from a
 * given start. The insert benchmark times 10,000 items in 200 batches of 50, once with the search
 * trigger and once after dropping it. The read benchmark fills 10,000 items and then times
 * fetching 5,000 for the company.
 */
#include "Database.h"
#include "Store.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A fresh store with one company and feed, and items for it.
struct Fixture {
    Fixture()
        : store(directory.filePath(QStringLiteral("bench.sqlite")))
    {
        companyId = *store.addCompany(QStringLiteral("Acme"), QStringLiteral("acme.com"), 0, {}, 60, QStringLiteral("high")).id;
        store.addSource(companyId, SourceKind::press, QStringLiteral("https://acme.com/feed"), {});
        sourceId = *store.sources(companyId).first().id;
    }

    QList<ItemRecord> items(int count, int first)
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QList<ItemRecord> result;
        result.reserve(count);
        // Numbers run from first to first + count - 1, so items(50, 100) gives 100 to 149; each
        // number has its own URL and is dated that many minutes before now.
        for (int i = first; i < first + count; ++i) {
            result.append({.sourceId = sourceId, .companyId = companyId,
                           .url = QStringLiteral("https://news.example.com/2024/03/05/acme-story-number-%1").arg(i),
                           .title = QStringLiteral("Acme announces quarterly results for the period number %1").arg(i),
                           .summary = QStringLiteral("A summary of a couple of sentences, as feeds usually give."),
                           .publishedAt = now.addSecs(-i * 60), .discoveredAt = now,
                           .clusterKey = QStringLiteral("acme|quarterly|results"), .severity = QStringLiteral("routine"),
                           .publisher = QStringLiteral("news.example.com")});
        }
        return result;
    }

    // Declared before store so it exists when store opens its file in the constructor.
    QTemporaryDir directory;
    Store store;
    qint64 companyId = 0;
    qint64 sourceId = 0;
};

// With the search index, and without its insert trigger: what keeping the
// index in step adds to storing an item.
void insertTenThousandInBatchesOfFifty(benchmark::State &state, bool searchIndex)
{
    for (auto _ : state) {
        // Building the fixture and the batches is left out of the time, and every iteration starts
        // from an empty store.
        state.PauseTiming();
        Fixture fixture;
        if (!searchIndex)
            Database(fixture.store.path()).execute("DROP TRIGGER item_search_insert");
        QList<QList<ItemRecord>> batches;
        for (int first = 0; first < 10000; first += 50)
            batches.append(fixture.items(50, first));
        state.ResumeTiming();
        for (QList<ItemRecord> &batch : batches)
            benchmark::DoNotOptimize(fixture.store.insert(batch));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK_CAPTURE(insertTenThousandInBatchesOfFifty, withSearchIndex, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(insertTenThousandInBatchesOfFifty, withoutSearchIndex, false)->Unit(benchmark::kMillisecond);

void readNewestFiveThousand(benchmark::State &state)
{
    Fixture fixture;
    // Twenty batches of 500, stored before timing starts.
    for (int first = 0; first < 10000; first += 500) {
        QList<ItemRecord> batch = fixture.items(500, first);
        fixture.store.insert(batch);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.store.items(fixture.companyId, 5000));
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(readNewestFiveThousand)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
