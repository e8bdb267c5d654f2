#include "AppModel.h"

#include "Age.h"
#include "ModelSettings.h"
#include "Paywall.h"
#include "Scanner.h"
#include "Store.h"
#include "StoreFailures.h"
#include "StoreLog.h"

#include <algorithm>

// Everything one reload reads and builds, published only once all of it is
// in hand, so that a failed read never leaves the views half updated.
struct AppModel::Snapshot {
    QList<CompanyRecord> records;
    QList<CatalogRecord> catalog;
    QList<SourceRecord> feeds;
    QList<Company> companies; // in the records' order
    QHash<qint64, Tally> tallies;
};

// What every company's items are shown against in one reload.
struct AppModel::Frame {
    Frame(const Snapshot &snapshot, TimeWindow window)
        : stampForms(Age::localNow())
    {
        for (const CatalogRecord &row : snapshot.catalog) {
            if (row.enabled)
                enabledDomains.insert(row.domain);
        }
        for (const SourceRecord &feed : snapshot.feeds)
            feedsByCompany[feed.companyId].append(feed);
        if (const std::optional<qint64> lookBack = lookBackSeconds(window))
            cutOff = stampForms.now().toMSecsSinceEpoch() - *lookBack * 1000;
    }

    [[nodiscard]] std::optional<QDateTime> readAfterTime() const
    {
        return cutOff ? std::optional(QDateTime::fromMSecsSinceEpoch(*cutOff, Qt::UTC)) : std::nullopt;
    }

    QSet<QString> enabledDomains;
    QHash<qint64, QList<SourceRecord>> feedsByCompany;
    Age::StampForms stampForms;
    std::optional<qint64> cutOff; // items published until then are out of the window; none: every item is in
};

namespace {

// The items one reload reads, company by company: inside a time window all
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
        if (!m_publishedAfter)
            return m_store.items(companyId, Store::itemReadLimit);
        if (!m_window)
            m_window = m_store.itemsPublishedAfter(*m_publishedAfter, Store::itemReadLimit);
        return m_window->take(companyId);
    }

private:
    Store &m_store;
    std::optional<QDateTime> m_publishedAfter;
    std::optional<QHash<qint64, QList<ItemRecord>>> m_window;
};

}

AppModel::AppModel(Store &store, Scanner &scanner, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_scanner(scanner)
    , m_settings(QStringLiteral("pelmor"), QStringLiteral("pelmor"))
    , m_scanIntervalMinutes(ModelSettings::scanIntervalMinutes(m_settings))
    , m_retentionDays(ModelSettings::retentionDays(m_settings))
    , m_hoverReveal(ModelSettings::hoverReveal(m_settings))
    , m_learnSources(ModelSettings::learnSources(m_settings))
{
    connect(&m_timer, &QTimer::timeout, this, qOverload<>(&AppModel::rescan));

    ignoringErrors([&] { m_store.fileCompanySites(); });
    fileDiscoveredPublishers();
    reload();

    if (qEnvironmentVariable("PELMOR_DEMO_POPULATING") == u"1" && !m_companies.isEmpty()) {
        setPopulating(m_companies.first().id, QStringLiteral("Reading 4 feeds"));
        reload();
    }
}

AppModel::~AppModel() = default;

void AppModel::setWindow(TimeWindow window)
{
    if (window == m_window)
        return;
    m_window = window;
    Q_EMIT windowChanged();
    requestReload();
}

void AppModel::setScanIntervalMinutes(int minutes)
{
    // The same rule as reading it back: no interval below a minute, which
    // would scan without pause.
    minutes = minutes < 1 ? ModelSettings::defaultScanInterval : minutes;
    if (minutes == m_scanIntervalMinutes)
        return;
    m_scanIntervalMinutes = minutes;
    m_settings.setValue(ModelSettings::scanIntervalKey, minutes);
    m_settings.sync();
    Q_EMIT scanIntervalMinutesChanged();
    startTimer();
}

void AppModel::setRetentionDays(int days)
{
    if (days == m_retentionDays)
        return;
    m_retentionDays = days;
    m_settings.setValue(ModelSettings::retentionKey, days);
    m_settings.sync();
    Q_EMIT retentionDaysChanged();
    pruneWithoutReload();
    requestReload();
}

void AppModel::setHoverReveal(HoverReveal reveal)
{
    if (reveal == m_hoverReveal)
        return;
    m_hoverReveal = reveal;
    m_settings.setValue(ModelSettings::hoverRevealKey, toText(reveal));
    m_settings.sync();
    Q_EMIT hoverRevealChanged();
}

void AppModel::setLearnSources(LearnSources policy)
{
    if (policy == m_learnSources)
        return;
    m_learnSources = policy;
    m_settings.setValue(ModelSettings::learnSourcesKey, toText(policy));
    m_settings.sync();
    Q_EMIT learnSourcesChanged();
    fileDiscoveredPublishers();
    requestReload();
}

QString AppModel::scanPeriod() const
{
    if (m_scanIntervalMinutes > 59)
        return QString::number(m_scanIntervalMinutes / 60) + u'h';
    return QString::number(m_scanIntervalMinutes) + u'm';
}

int AppModel::clearableSourceCount() const
{
    // Exactly the rows Store::clearLearnedSources deletes, so that the count
    // the settings offer to remove is the count removed.
    const QString uncategorised = toText(SourceCategory::uncategorised);
    return static_cast<int>(std::ranges::count_if(m_catalog, [&](const CatalogRecord &row) {
        return !row.enabled && !row.isCustom && row.category == uncategorised;
    }));
}

int AppModel::enabledCatalogCount() const
{
    return static_cast<int>(std::ranges::count(m_catalog, true, &CatalogRecord::enabled));
}

PaywalledCoverage AppModel::paywalledCoverage() const
{
    PaywalledCoverage coverage;
    for (const CatalogRecord &row : m_catalog) {
        const Paywall paywall = paywallFromText(row.paywall).value_or(Paywall::none);
        if (paywall == Paywall::none)
            continue;
        ++coverage.total;
        coverage.on += row.enabled ? 1 : 0;
    }
    return coverage;
}

QVariantMap AppModel::populatingByText() const
{
    QVariantMap byText;
    for (auto status = m_populating.cbegin(); status != m_populating.cend(); ++status)
        byText.insert(QString::number(status.key()), status.value());
    return byText;
}

QList<SourceRecord> AppModel::failingFeeds() const
{
    QList<SourceRecord> failing;
    std::ranges::copy_if(m_feeds, std::back_inserter(failing),
                         [](const SourceRecord &feed) { return feed.failureCount >= 1; });
    std::ranges::stable_sort(failing, std::greater<>(), &SourceRecord::failureCount);
    return failing;
}

QStringList AppModel::hiddenPublisherList() const
{
    QStringList domains(m_hiddenPublishers.cbegin(), m_hiddenPublishers.cend());
    domains.sort();
    return domains;
}

QList<Publisher> AppModel::publishersFor(qint64 companyId) const
{
    return m_publishersByCompany.value(companyId);
}

QList<SourceRecord> AppModel::feedsFor(qint64 companyId) const
{
    QList<SourceRecord> feeds;
    std::ranges::copy_if(m_feeds, std::back_inserter(feeds),
                         [&](const SourceRecord &feed) { return feed.companyId == companyId; });
    return feeds;
}

int AppModel::feedCountFor(qint64 companyId) const
{
    return static_cast<int>(std::ranges::count(m_feeds, companyId, &SourceRecord::companyId));
}

QString AppModel::companyName(qint64 companyId) const
{
    const auto company = std::ranges::find(m_companies, companyId, &Company::id);
    return company == m_companies.end() ? QString() : company->name;
}

QVariant AppModel::company(qint64 companyId) const
{
    const auto company = std::ranges::find(m_companies, companyId, &Company::id);
    return company == m_companies.end() ? QVariant() : QVariant::fromValue(*company);
}

QVariant AppModel::feed(qint64 feedId) const
{
    const auto feed = std::ranges::find(m_feeds, feedId, &SourceRecord::storedId);
    return feed == m_feeds.end() ? QVariant() : QVariant::fromValue(*feed);
}

bool AppModel::hasOtherFeedAt(qint64 companyId, const QString &url, qint64 feedId) const
{
    return std::ranges::any_of(m_feeds, [&](const SourceRecord &feed) {
        return feed.companyId == companyId && feed.storedId() != feedId && feed.url == url;
    });
}

QString AppModel::aliasesFor(qint64 companyId)
{
    const std::optional<CompanyRecord> row = record(companyId);
    return row ? row->aliases : QString();
}

NotifyLevel AppModel::notifyLevelFor(qint64 companyId)
{
    const std::optional<CompanyRecord> row = record(companyId);
    return row ? NotifyLevels::fromText(row->notifyLevel) : NotifyLevel::high;
}

QList<CompanyLink> AppModel::linksFor(qint64 companyId)
{
    return orEmpty([&] { return m_store.links(companyId); });
}

QList<CompanyLink> AppModel::linkCardsFor(qint64 companyId)
{
    return forDisplay(linksFor(companyId));
}

int AppModel::itemCount(qint64 companyId)
{
    return static_cast<int>(orEmpty([&] { return m_store.itemCount(companyId); }));
}

int AppModel::hiddenItemCount()
{
    return static_cast<int>(orEmpty([&] { return m_store.hiddenItemCount(); }));
}

int AppModel::totalItemCount()
{
    return static_cast<int>(orEmpty([&] { return m_store.totalItemCount(); }));
}

QList<qint64> AppModel::matchingItemIds(const SearchQuery &query, qint64 lowestId, qint64 highestId)
{
    return orEmpty([&] { return m_store.matchingItemIds(query, lowestId, highestId); });
}

void AppModel::reload()
{
    m_reloadRequested = false;
    try {
        publish(read());
    } catch (const DatabaseError &error) {
        qCWarning(lcStore, "could not read the database, showing an empty panel: %s", error.what());
        publishEmpty();
    }
}

void AppModel::requestReload()
{
    if (m_reloadRequested)
        return;
    m_reloadRequested = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_reloadRequested)
                reload();
        },
        Qt::QueuedConnection);
}

AppModel::Snapshot AppModel::read()
{
    // Taken before any items are read, so that a write while they are read
    // shows as a new version next time.
    const ItemsVersion itemsVersion = m_store.itemsVersion();
    const bool itemsChanged = itemsVersion != m_itemsVersion;
    Snapshot snapshot{.records = m_store.companies(), .catalog = m_store.catalog(), .feeds = m_store.sources()};
    const Frame frame(snapshot, m_window);

    ItemReads reads(m_store, frame.readAfterTime());
    std::unordered_map<qint64, CompanyItems> itemsByCompany; // of the companies there are now
    for (const CompanyRecord &company : std::as_const(snapshot.records)) {
        if (!company.id)
            continue;
        const qint64 id = *company.id;
        // Taken out, so that a failed read leaves none of them stale.
        auto kept = m_itemsByCompany.extract(id);
        CompanyItems &items = itemsByCompany[id];
        if (!kept.empty())
            items = std::move(kept.mapped());
        // Only the items in the time window are read: the first frame and
        // memory pay for what is shown, and a wider window reads again.
        if (kept.empty() || itemsChanged || !items.covers(frame.cutOff))
            items.update(reads.of(id), frame.cutOff);
        build(snapshot, company, items, frame);
    }
    // Only once every company's items are read: after a failed read the next
    // reload reads them all again.
    m_itemsByCompany = std::move(itemsByCompany);
    m_itemsVersion = itemsVersion;
    return snapshot;
}

void AppModel::build(Snapshot &snapshot, const CompanyRecord &record, CompanyItems &items, const Frame &frame)
{
    const qint64 id = *record.id;
    Tally tally;
    QSet<QString> collected;
    QList<qsizetype> shown;
    shown.reserve(items.size());
    for (qsizetype position = 0; position < items.size(); ++position) {
        const ItemRecord &item = items.at(position).record;
        if (item.isHidden || (frame.cutOff && items.at(position).publishedMsecs <= *frame.cutOff))
            continue;
        collected.insert(item.publisher);
        if (!frame.enabledDomains.contains(item.publisher))
            continue;
        ++tally.counts[item.publisher];
        ++tally.stored;
        if (!m_hiddenPublishers.contains(item.publisher))
            shown.append(position);
    }
    tally.collected = static_cast<int>(collected.size());
    items.prepare(shown, frame.stampForms);
    snapshot.tallies.insert(id, std::move(tally));
    Company company = Company::build(record, frame.feedsByCompany.value(id), items, shown, m_populating.value(id),
                                     frame.stampForms.now());
    const auto place = std::ranges::find(snapshot.companies, id, &Company::id);
    if (place == snapshot.companies.end())
        snapshot.companies.append(std::move(company));
    else
        *place = std::move(company);
}

void AppModel::rebuild(const QSet<qint64> &companyIds)
{
    Snapshot snapshot{
        .records = m_records, .catalog = m_catalog, .feeds = m_feeds, .companies = m_companies, .tallies = m_tallies};
    const Frame frame(snapshot, m_window);
    for (const CompanyRecord &company : std::as_const(snapshot.records)) {
        if (!company.id || !companyIds.contains(*company.id))
            continue;
        const auto items = m_itemsByCompany.find(*company.id);
        // Items not read for the window yet wait for the reload.
        if (items != m_itemsByCompany.end() && items->second.covers(frame.cutOff))
            build(snapshot, company, items->second, frame);
    }
    publish(std::move(snapshot));
}

void AppModel::publish(Snapshot snapshot)
{
    Publisher::Context context{.hidden = m_hiddenPublishers};
    for (const CatalogRecord &row : std::as_const(snapshot.catalog)) {
        if (!context.names.contains(row.domain))
            context.names.insert(row.domain, row.name);
    }
    for (const CompanyRecord &company : std::as_const(snapshot.records))
        context.ownedDomains.insert(company.domain);

    QHash<QString, int> allCounts;
    QHash<qint64, QList<Publisher>> publishersByCompany;
    int storedItemCount = 0;
    for (auto tally = snapshot.tallies.cbegin(); tally != snapshot.tallies.cend(); ++tally) {
        for (auto count = tally->counts.cbegin(); count != tally->counts.cend(); ++count)
            allCounts[count.key()] += count.value();
        publishersByCompany.insert(tally.key(), Publisher::rank(tally->counts, context));
        storedItemCount += tally->stored;
    }
    int feedCount = 0;
    int failingCount = 0;
    for (const SourceRecord &feed : std::as_const(snapshot.feeds)) {
        feedCount += feed.enabled ? 1 : 0;
        failingCount += feed.failureCount >= 1 ? 1 : 0;
    }

    m_records = std::move(snapshot.records);
    m_tallies = std::move(snapshot.tallies);
    update(m_catalog, std::move(snapshot.catalog), &AppModel::catalogChanged);
    // A company's outlets are in place before views hear of the new ones.
    m_publishersByCompany = std::move(publishersByCompany);
    update(m_publishers, Publisher::rank(allCounts, context), &AppModel::publishersChanged);
    update(m_companies, std::move(snapshot.companies), &AppModel::companiesChanged);
    update(m_feeds, std::move(snapshot.feeds), &AppModel::feedsChanged);
    update(m_storedItemCount, storedItemCount, &AppModel::storedItemCountChanged);
    update(m_feedCount, feedCount, &AppModel::feedCountChanged);
    update(m_failingCount, failingCount, &AppModel::failingCountChanged);
    update(m_topSlots, TopSlot::build(m_companies, m_lastScan), &AppModel::topSlotsChanged);
    update(m_thinCoverageNote, coverageNote(), &AppModel::thinCoverageNoteChanged);
}

void AppModel::publishEmpty()
{
    m_records.clear();
    m_tallies.clear();
    update(m_companies, {}, &AppModel::companiesChanged);
    update(m_topSlots, {}, &AppModel::topSlotsChanged);
    m_publishersByCompany.clear();
    update(m_publishers, {}, &AppModel::publishersChanged);
    update(m_thinCoverageNote, coverageNote(), &AppModel::thinCoverageNoteChanged);
}

QString AppModel::coverageNote() const
{
    if (m_learnSources != LearnSources::off)
        return {};
    QStringList thin;
    for (const Company &company : m_companies) {
        const auto tally = m_tallies.constFind(company.id);
        if (tally == m_tallies.cend())
            continue;
        const qsizetype ranked = m_publishersByCompany.value(company.id).size();
        if (ranked <= 2 && ranked < tally->collected)
            thin.append(company.name);
    }
    if (thin.isEmpty())
        return {};
    QString who = thin.first();
    if (thin.size() > 1) {
        who += QStringLiteral(" and ") + QString::number(thin.size() - 1) + QStringLiteral(" other")
            + (thin.size() == 2 ? QString() : QStringLiteral("s"));
    }
    return QStringLiteral("Few outlets showing for ") + who
        + QStringLiteral(". Learning new sources is off, so items from outlets outside your list are kept but not shown.");
}

void AppModel::setPopulating(qint64 companyId, const std::optional<QString> &status)
{
    if (status)
        m_populating.insert(companyId, *status);
    else
        m_populating.remove(companyId);
    Q_EMIT populatingChanged();
}

void AppModel::fileDiscoveredPublishers()
{
    ignoringErrors([&] { m_store.fileDiscoveredPublishers(m_learnSources); });
}
