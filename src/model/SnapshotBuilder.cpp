/*
 * Builds ModelSnapshot values from the store, caching each company's items between builds so later
 * builds can skip reading. read reloads companies, catalog, feeds and the items within the time
 * window, then builds every company. mark applies read or hidden changes to the cached items when
 * the store versions allow it; otherwise it falls back to read. rebuild rebuilds every company
 * from the cache. A Frame carries one build's shared inputs: enabled domains, feeds by company,
 * the current time and the cut-off. snapshot then ranks outlets from the tallies and derives feed
 * counts, top slots and thin companies.
 */
#include "SnapshotBuilder.h"

#include "Age.h"
#include "Store.h"
#include "StoreFailures.h"
#include "StoreLog.h"

#include <algorithm>

// What every company's items are shown against in one build.
struct SnapshotBuilder::Frame {
    // All companies in one build are aged against a single instant from localNow, and the cut-off
    // is derived from that same instant.
    Frame(const QList<CatalogRecord> &catalog, const QList<SourceRecord> &feeds, TimeWindow window)
        : stampForms(Age::localNow())
    {
        for (const CatalogRecord &row : catalog) {
            if (row.enabled)
                enabledDomains.insert(row.domain);
        }
        for (const SourceRecord &feed : feeds)
            feedsByCompany[feed.companyId].append(feed);
        // The cut-off is now in milliseconds minus the look-back: a look-back of 86400 s at time T
        // gives T − 86,400,000. A window without a look-back leaves cutOff empty, so every item is
        // in.
        if (const std::optional<qint64> lookBack = lookBackSeconds(window))
            cutOff = stampForms.now().toMSecsSinceEpoch() - *lookBack * 1000;
    }

    [[nodiscard]] std::optional<QDateTime> readAfterTime() const
    {
        // The cut-off is returned as a UTC time for the store's query.
        return cutOff ? std::optional(QDateTime::fromMSecsSinceEpoch(*cutOff, Qt::UTC)) : std::nullopt;
    }

    QSet<QString> enabledDomains;
    QHash<qint64, QList<SourceRecord>> feedsByCompany;
    Age::StampForms stampForms;
    std::optional<qint64> cutOff; // items published until then are out of the window; none: every item is in
};

namespace {

// The items one read takes, company by company: inside a time window all
// companies' items come from one pass over the window, made when the first
// company asks; without one, each company's are read on their own.
class ItemReads
{
public:
    ItemReads(Store &store, std::optional<QDateTime> publishedAfter)
        : m_store(store)
        , m_publishedAfter(std::move(publishedAfter))
    {
    }

    QList<ItemRecord> of(qint64 companyId)
    {
        // Without a window, each company is read on its own, up to Store::itemReadLimit.
        if (!m_publishedAfter)
            return m_store.items(companyId, Store::itemReadLimit);
        if (!m_window)
            m_window = m_store.itemsPublishedAfter(*m_publishedAfter, Store::itemReadLimit);
        // take removes the company's list from the hash, so each list is handed out once. A
        // company with no items in the window gets an empty list.
        return m_window->take(companyId);
    }

private:
    Store &m_store;
    std::optional<QDateTime> m_publishedAfter;
    std::optional<QHash<qint64, QList<ItemRecord>>> m_window;
};

}

SnapshotBuilder::SnapshotBuilder(QString databasePath)
    : m_databasePath(std::move(databasePath))
{
}

SnapshotBuilder::~SnapshotBuilder() = default;

// The database is opened on first use, not when the builder is constructed.
Store &SnapshotBuilder::store()
{
    if (!m_store)
        m_store = std::make_unique<Store>(m_databasePath);
    return *m_store;
}

ModelSnapshot SnapshotBuilder::read(const SnapshotView &view)
{
    // On DatabaseError, every cache is cleared and m_hasRead is reset, so the next mark or rebuild
    // falls back to a full read. The returned snapshot carries only readFailed.
    try {
        readStore(view);
    } catch (const DatabaseError &error) {
        qCWarning(lcStore, "could not read the database, showing an empty panel: %s", error.what());
        m_hasRead = false;
        m_records.clear();
        m_companies.clear();
        m_tallies.clear();
        m_itemsByCompany.clear();
        m_stories.clear();
        m_itemsVersion.reset();
        return {.readFailed = true};
    }
    return snapshot(view);
}

void SnapshotBuilder::readStore(const SnapshotView &view)
{
    // A view with no items version always counts as changed, so the items are read again.
    const bool itemsChanged = !view.itemsVersion || view.itemsVersion != m_itemsVersion;
    QList<CompanyRecord> records = store().companies();
    // m_store exists here because store() created it on the line above.
    QList<CatalogRecord> catalog = m_store->catalog();
    QList<SourceRecord> feeds = m_store->sources();
    const Frame frame(catalog, feeds, view.window);

    ItemReads reads(*m_store, frame.readAfterTime());
    std::unordered_map<qint64, CompanyItems> itemsByCompany; // of the companies there are now
    for (const CompanyRecord &company : std::as_const(records)) {
        // Company records without an id are skipped here and in every later loop.
        if (!company.id)
            continue;
        const qint64 id = *company.id;
        // Taken out, so that a failed read leaves none of them stale.
        auto kept = m_itemsByCompany.extract(id);
        // Companies no longer in the records are never moved over, so their cached items vanish
        // when the map is replaced below.
        CompanyItems &items = itemsByCompany[id];
        if (!kept.empty())
            items = std::move(kept.mapped());
        // Only the items in the time window are read: the first frame and
        // memory pay for what is shown, and a wider window reads again.
        if (kept.empty() || itemsChanged || !items.covers(frame.cutOff))
            items.update(reads.of(id), frame.cutOff);
    }
    // Only once every company's items are read: after a failed read the next
    // read reads them all again.
    m_records = std::move(records);
    m_catalog = std::move(catalog);
    m_feeds = std::move(feeds);
    m_itemsByCompany = std::move(itemsByCompany);
    // Story caches of companies that no longer exist are dropped.
    m_stories.removeIf([&](const auto &kept) { return !m_itemsByCompany.contains(kept.key()); });
    m_itemsVersion = view.itemsVersion;
    m_hasRead = true;

    // Companies and tallies are rebuilt from scratch in record order.
    m_companies.clear();
    m_tallies.clear();
    for (const CompanyRecord &company : std::as_const(m_records)) {
        if (company.id)
            build(company, m_itemsByCompany[*company.id], frame, view);
    }
}

ModelSnapshot SnapshotBuilder::mark(const SnapshotView &view, const ItemMarks &marks)
{
    // The items as kept take the change only when they were the store's
    // items before it and no other program wrote since: then they are the
    // store's items after it, and nothing need be read again.
    if (!m_hasRead || !marks.before || !marks.after || marks.before != m_itemsVersion
        || marks.after->othersWrites != marks.before->othersWrites)
        return read(view);
    // The ids become a set for lookups. The change writes only the fields marks sets; an unset
    // optional keeps the item's own value.
    const QSet<qint64> ids(marks.ids.cbegin(), marks.ids.cend());
    const auto change = [&](ItemRecord &item) {
        item.isRead = marks.isRead.value_or(item.isRead);
        item.isHidden = marks.isHidden.value_or(item.isHidden);
    };
    QSet<qint64> changed;
    for (auto &[companyId, items] : m_itemsByCompany) {
        // Only companies where mark reports a changed item are built again.
        if (items.mark(ids, change))
            changed.insert(companyId);
    }
    // The cache now matches the store after the change, so a later mark whose before equals this
    // version can also skip reading.
    m_itemsVersion = marks.after;
    buildAgain(changed, view);
    return snapshot(view);
}

ModelSnapshot SnapshotBuilder::rebuild(const SnapshotView &view)
{
    // Before a successful read there is no cache to rebuild from.
    if (!m_hasRead)
        return read(view);
    QSet<qint64> all;
    for (const Company &company : std::as_const(m_companies))
        all.insert(company.id);
    buildAgain(all, view);
    return snapshot(view);
}

void SnapshotBuilder::buildAgain(const QSet<qint64> &companyIds, const SnapshotView &view)
{
    // The frame reuses the cached catalog and feeds but takes the current time and the view's
    // window.
    const Frame frame(m_catalog, m_feeds, view.window);
    for (const CompanyRecord &company : std::as_const(m_records)) {
        if (!company.id || !companyIds.contains(*company.id))
            continue;
        const auto items = m_itemsByCompany.find(*company.id);
        // Items not read for the window yet wait for the next read.
        if (items != m_itemsByCompany.end() && items->second.covers(frame.cutOff))
            build(company, items->second, frame, view);
    }
}

void SnapshotBuilder::build(const CompanyRecord &record, CompanyItems &items, const Frame &frame,
                            const SnapshotView &view)
{
    const qint64 id = *record.id;
    Tally tally;
    QSet<QString> collected;
    QList<qsizetype> shown;
    shown.reserve(items.size());
    for (qsizetype position = 0; position < items.size(); ++position) {
        const ItemRecord &item = items.at(position).record;
        // Items that are hidden, or published at or before the cut-off, are left out of
        // everything.
        if (item.isHidden || (frame.cutOff && items.at(position).publishedMsecs <= *frame.cutOff))
            continue;
        // collected counts every distinct outlet in the window, disabled ones included. Only
        // outlets with enabled domains are tallied, and only those the user has not hidden become
        // shown positions.
        collected.insert(item.publisher);
        if (!frame.enabledDomains.contains(item.publisher))
            continue;
        ++tally.counts[item.publisher];
        ++tally.stored;
        if (!view.hiddenPublishers.contains(item.publisher))
            shown.append(position);
    }
    tally.collected = static_cast<int>(collected.size());
    items.prepare(shown, frame.stampForms);
    m_tallies.insert(id, std::move(tally));
    Stories &stories = m_stories[id];
    // Stories are regrouped only when the cache is empty, the items' generation moved, or the
    // shown positions differ; otherwise the cached stories are reused.
    if (stories.stories.isEmpty() || stories.generation != items.generation() || stories.shown != shown) {
        stories.stories = Company::storiesOf(id, items, shown);
        stories.generation = items.generation();
        stories.shown = std::move(shown);
    }
    Company company = Company::build(record, frame.feedsByCompany.value(id), stories.stories,
                                     view.populating.value(id, -1), frame.stampForms.now());
    // An existing company is replaced in place, so rebuilding keeps the list's order; a new one is
    // appended.
    const auto place = std::ranges::find(m_companies, id, &Company::id);
    if (place == m_companies.end())
        m_companies.append(std::move(company));
    else
        *place = std::move(company);
}

ModelSnapshot SnapshotBuilder::snapshot(const SnapshotView &view) const
{
    Publisher::Context context{.hidden = view.hiddenPublishers};
    for (const CatalogRecord &row : m_catalog) {
        // When the catalog lists a domain twice, the first row's name wins.
        if (!context.names.contains(row.domain))
            context.names.insert(row.domain, row.name);
    }
    // Every tracked company's own domain counts as owned.
    for (const CompanyRecord &company : m_records)
        context.ownedDomains.insert(company.domain);

    ModelSnapshot snapshot{.companies = m_companies, .feeds = m_feeds, .catalog = m_catalog};
    QHash<QString, int> allCounts;
    // Each company is ranked on its own counts, and the overall ranking on the summed counts. If
    // company A has 3 items from one outlet and company B has 2 from it, that outlet's overall
    // count is 5.
    for (auto tally = m_tallies.cbegin(); tally != m_tallies.cend(); ++tally) {
        for (auto count = tally->counts.cbegin(); count != tally->counts.cend(); ++count)
            allCounts[count.key()] += count.value();
        snapshot.publishersByCompany.insert(tally.key(), Publisher::rank(tally->counts, context));
        snapshot.storedItemCount += tally->stored;
    }
    snapshot.publishers = Publisher::rank(allCounts, context);
    snapshot.feedCounts = FeedCounts::of(m_feeds);
    snapshot.topSlots = TopSlot::build(snapshot.companies, view.lastScan);
    snapshot.thinCompanies = thinCompanies(snapshot, view);
    return snapshot;
}

QStringList SnapshotBuilder::thinCompanies(const ModelSnapshot &snapshot, const SnapshotView &view) const
{
    // Thin companies are reported only while learnSources is off.
    if (view.learnSources != LearnSources::off)
        return {};
    QStringList thin;
    for (const Company &company : snapshot.companies) {
        const auto tally = m_tallies.constFind(company.id);
        if (tally == m_tallies.cend())
            continue;
        const qsizetype ranked = snapshot.publishersByCompany.value(company.id).size();
        // A company is thin when at most two outlets are ranked but more were collected. For
        // example, 2 ranked of 5 collected is thin, while 2 ranked of 2 collected is not.
        if (ranked <= 2 && ranked < tally->collected)
            thin.append(company.name);
    }
    return thin;
}
