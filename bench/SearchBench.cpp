// Full-text search over a large store: how long a search takes, and what the
// index costs on disk beside the items it covers.

#include "Database.h"
#include "Store.h"

#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

namespace {

constexpr int itemCount = 100000;
constexpr int companyCount = 20;

// Made-up words drawn as words in news text are: a few very often, most
// rarely (a Zipf distribution over 30,000 distinct words). Each ends in an
// "h", which no syllable holds, so no word begins another.
class Words
{
public:
    Words()
    {
        const std::array syllables{"ac", "me", "ro", "bo", "tic", "ar", "mo", "ven", "tu", "ra", "lis", "on", "qua",
                                   "pe", "ri", "dal", "ex", "sor", "vi", "na", "gen", "to", "ka", "lu", "mer", "sta"};
        std::uniform_int_distribution<std::size_t> syllable(0, syllables.size() - 1);
        std::uniform_int_distribution<int> length(1, 4);
        QSet<QString> known;
        while (m_vocabulary.size() < 30000) {
            QString word;
            for (int n = length(m_random); n > 0; --n)
                word += QLatin1String(syllables[syllable(m_random)]);
            word += u'h';
            if (known.contains(word))
                continue;
            known.insert(word);
            m_vocabulary.append(word);
            m_weights.push_back(1.0 / double(m_vocabulary.size()));
        }
        m_pick = std::discrete_distribution<int>(m_weights.begin(), m_weights.end());
    }

    QString text(int count)
    {
        QStringList words;
        for (int i = 0; i < count; ++i)
            words.append(m_vocabulary[m_pick(m_random)]);
        return words.join(u' ');
    }

    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    // The word of that rank: 0 is the most frequent.
    [[nodiscard]] const QString &ranked(int rank) const { return m_vocabulary[rank]; }

private:
    std::mt19937 m_random{2024};
    QStringList m_vocabulary;
    std::vector<double> m_weights;
    std::discrete_distribution<int> m_pick;
};

// A store of 100,000 items with headlines and summaries as feeds give them
// (summaries are cut at 500 characters), written in scans of 500 items.
struct SearchFixture {
    SearchFixture()
        : store(directory.filePath(QStringLiteral("search.sqlite")))
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        int stored = 0;
        for (int c = 0; c < companyCount; ++c) {
            const QString domain = QStringLiteral("company%1.example").arg(c);
            const qint64 companyId = *store.addCompany(domain, domain, 0, {}, 60, QStringLiteral("high")).id;
            oneCompany = companyId;
            store.addSource(companyId, SourceKind::press, QStringLiteral("https://%1/feed").arg(domain), {});
            const qint64 sourceId = *store.sources(companyId).first().id;
            for (int batchStart = 0; batchStart < itemCount / companyCount; batchStart += 500) {
                QList<ItemRecord> batch;
                for (int i = 0; i < 500; ++i, ++stored) {
                    batch.append({.sourceId = sourceId, .companyId = companyId,
                                  .url = QStringLiteral("https://news.example/%1/%2").arg(domain).arg(stored),
                                  .title = words.text(words.number(6, 12)),
                                  .summary = words.text(words.number(20, 70)).left(500),
                                  .publishedAt = now.addSecs(-qint64(stored) * 30), .discoveredAt = now,
                                  .clusterKey = QString::number(stored / 3), .severity = QStringLiteral("routine"),
                                  .publisher = QStringLiteral("news.example")});
                }
                store.insert(batch);
            }
        }
    }

    static SearchFixture &shared()
    {
        static SearchFixture fixture;
        return fixture;
    }

    QTemporaryDir directory;
    Words words;
    Store store;
    // The last company stored: one of twenty with as many items each.
    qint64 oneCompany = 0;
};

// A query by what it finds: a rare word (in about 100 items), a common one
// (about 1,600), two words, a phrase, the most frequent word (in nearly
// every item) and the first two letters of words (the most a prefix finds).
QString query(int kind)
{
    const Words &words = SearchFixture::shared().words;
    switch (kind) {
    case 0:
        return words.ranked(5000);
    case 1:
        return words.ranked(300);
    case 2:
        return words.ranked(40) + u' ' + words.ranked(90);
    case 3:
        return u'"' + words.ranked(1) + u' ' + words.ranked(2) + u'"';
    case 4:
        return words.ranked(0);
    default:
        return words.ranked(0).left(2);
    }
}

void searchNewestTwoHundred(benchmark::State &state)
{
    SearchFixture &fixture = SearchFixture::shared();
    const SearchQuery typed(query(int(state.range(0))));
    qsizetype found = 0;
    for (auto _ : state)
        found = fixture.store.search(typed, std::nullopt, 200).size();
    state.counters["found"] = double(found);
    state.counters["matching"] = double(fixture.store.matchingItemIds(typed, 0, itemCount).size());
}
BENCHMARK(searchNewestTwoHundred)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The same within one company, which holds a twentieth of the items.
void searchOneCompany(benchmark::State &state)
{
    SearchFixture &fixture = SearchFixture::shared();
    const SearchQuery typed(query(int(state.range(0))));
    qsizetype found = 0;
    for (auto _ : state)
        found = fixture.store.search(typed, fixture.oneCompany, 200).size();
    state.counters["found"] = double(found);
}
BENCHMARK(searchOneCompany)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// What the panel asks: which items in the span of ids it shows match. A short
// time window shows a few hundred items, most of one span; "All" every one.
void matchingAmongShown(benchmark::State &state)
{
    SearchFixture &fixture = SearchFixture::shared();
    const SearchQuery typed(query(int(state.range(0))));
    qsizetype found = 0;
    for (auto _ : state)
        found = fixture.store.matchingItemIds(typed, 1, state.range(1)).size();
    state.counters["found"] = double(found);
}
BENCHMARK(matchingAmongShown)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 5, 1), {500, 2000, 3000, itemCount}})
    ->Unit(benchmark::kMillisecond);

// The bytes of the index against the item table's own (and with its
// indexes), as they stand after the scans that wrote them.
void indexSizeOnDisk(benchmark::State &state)
{
    SearchFixture &fixture = SearchFixture::shared();
    Database database(fixture.store.path());
    const auto bytes = [&](const char *where) {
        Statement row = database.prepareOnce(std::string("SELECT SUM(pgsize) FROM dbstat WHERE ") + where);
        return row.step() ? double(row.int64(0)) : 0.0;
    };
    double item = 0, itemWithIndexes = 0, search = 0;
    for (auto _ : state) {
        item = bytes("name = 'item'");
        itemWithIndexes = bytes("name = 'item' OR name LIKE 'item\\_%' ESCAPE '\\' AND name NOT LIKE 'item\\_search%' ESCAPE '\\' "
                                "OR name = 'sqlite_autoindex_item_1'");
        search = bytes("name LIKE 'item\\_search%' ESCAPE '\\'");
    }
    state.counters["itemMiB"] = item / 1048576;
    state.counters["itemAndIndexesMiB"] = itemWithIndexes / 1048576;
    state.counters["searchMiB"] = search / 1048576;
    state.counters["searchPerItem"] = search / item;
}
BENCHMARK(indexSizeOnDisk)->Iterations(1)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
