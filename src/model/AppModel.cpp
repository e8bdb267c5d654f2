/*
 * Keeps the state the panel shows on the main thread, filled from snapshots that a SnapshotReader
 * builds against the current view. A change to the window, a populating mark, the retention or
 * outlet learning asks the reader for a new read. The answer comes back through the ready signal
 * into publish, which copies each list across and signals only those that differ. Store reads that
 * can fail fall back to empty values through orEmpty. takeScan joins the end of a scan to a reload
 * and to the notices that scan raises.
 */
#include "AppModel.h"

#include "Paywall.h"
#include "Preferences.h"
#include "Store.h"
#include "StoreFailures.h"

#include <QPointer>

#include <algorithm>

AppModel::AppModel(Store &store, Preferences &preferences, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_preferences(preferences)
    , m_reader(store.path())
{
    // A read made off this thread comes back through publish. The reader's idle signal is passed
    // on as settled, which matches isSettled.
    connect(&m_reader, &SnapshotReader::ready, this, &AppModel::publish);
    connect(&m_reader, &SnapshotReader::idle, this, &AppModel::settled);
    // Old items are deleted before the read, so the reload no longer shows them.
    connect(&preferences, &Preferences::retentionDaysChanged, this, [this] {
        prune();
        requestReload();
    });
    // Outlets are filed under the new setting first, so the snapshot that follows includes them.
    connect(&preferences, &Preferences::learnSourcesChanged, this, [this] {
        fileDiscoveredPublishers();
        requestReload();
    });

    // The company sites and the outlets are filed before the first read so that it can see them.
    // reload() blocks, so the lists are full before the first frame.
    ignoringErrors([&] { m_store.fileCompanySites(); });
    fileDiscoveredPublishers();
    reload();

    // When PELMOR_DEMO_POPULATING is 1, the first company is shown as being filled with 4 feeds,
    // and the model reads again so the snapshot carries that mark.
    if (qEnvironmentVariable("PELMOR_DEMO_POPULATING") == u"1" && !m_companies.isEmpty()) {
        m_populating.insert(m_companies.first().id, 4);
        reload();
    }
}

AppModel::~AppModel() = default;

void AppModel::setWindow(TimeWindow window)
{
    // Setting the same window again asks for no read.
    if (window == m_window)
        return;
    m_window = window;
    Q_EMIT windowChanged();
    requestReload();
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
        // A paywall text that does not parse counts as none, so that row is left out of both
        // counts.
        const Paywall paywall = paywallFromText(row.paywall).value_or(Paywall::none);
        if (paywall == Paywall::none)
            continue;
        ++coverage.total;
        coverage.on += row.enabled ? 1 : 0;
    }
    return coverage;
}

QList<SourceRecord> AppModel::failingFeeds() const
{
    QList<SourceRecord> failing;
    std::ranges::copy_if(m_feeds, std::back_inserter(failing),
                         [](const SourceRecord &feed) { return feed.failureCount >= 1; });
    // The sort is stable, so feeds with equal counts keep the model's order. Counts of 3, 1, 3
    // come out as the two 3s in their old order, then the 1.
    std::ranges::stable_sort(failing, std::greater<>(), &SourceRecord::failureCount);
    return failing;
}

QList<Publisher> AppModel::publishersFor(qint64 companyId) const
{
    // An unknown company gets an empty list.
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
        // The feed whose id is feedId is skipped, so passing the id of the feed being edited
        // checks only the company's other feeds.
        return feed.companyId == companyId && feed.storedId() != feedId && feed.url == url;
    });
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
    // Blocks in readNow and publishes at once, whereas requestReload's answer arrives later
    // through ready.
    publish(m_reader.readNow(view()));
}

void AppModel::requestReload()
{
    m_reader.read(view());
}

QCoro::Task<> AppModel::reloaded()
{
    // Waits on the answer to this very request, and a later request answered first ends the wait
    // too.
    co_await m_reader.answered(m_reader.read(view()));
}

SnapshotView AppModel::view()
{
    // itemsVersion falls back to empty when the store cannot give it.
    return {.window = m_window,
            .hiddenPublishers = m_hiddenPublishers,
            .populating = m_populating,
            .lastScan = m_lastScan,
            .learnSources = m_preferences.learnSources(),
            .itemsVersion = orEmpty([&]() -> std::optional<ItemsVersion> { return m_store.itemsVersion(); })};
}

void AppModel::publish(const ModelSnapshot &snapshot)
{
    // The per-company publishers have no signal of their own, so they are cleared directly before
    // publishersChanged reaches the views.
    if (snapshot.readFailed) {
        update(m_companies, {}, &AppModel::companiesChanged);
        update(m_topSlots, {}, &AppModel::topSlotsChanged);
        m_publishersByCompany.clear();
        update(m_publishers, {}, &AppModel::publishersChanged);
        update(m_thinCompanies, {}, &AppModel::thinCompaniesChanged);
        return;
    }
    update(m_catalog, snapshot.catalog, &AppModel::catalogChanged);
    // A company's outlets are in place before views hear of the new ones.
    m_publishersByCompany = snapshot.publishersByCompany;
    update(m_publishers, snapshot.publishers, &AppModel::publishersChanged);
    update(m_companies, snapshot.companies, &AppModel::companiesChanged);
    update(m_feeds, snapshot.feeds, &AppModel::feedsChanged);
    update(m_storedItemCount, snapshot.storedItemCount, &AppModel::storedItemCountChanged);
    update(m_feedCount, snapshot.feedCounts.enabled, &AppModel::feedCountChanged);
    update(m_failingCount, snapshot.feedCounts.failing, &AppModel::failingCountChanged);
    update(m_topSlots, snapshot.topSlots, &AppModel::topSlotsChanged);
    update(m_thinCompanies, snapshot.thinCompanies, &AppModel::thinCompaniesChanged);
}

void AppModel::setPopulating(qint64 companyId, std::optional<int> feedsReading)
{
    if (feedsReading)
        m_populating.insert(companyId, *feedsReading);
    else
        m_populating.remove(companyId);
    // Views hear of the mark at once, and the reload asked for next also carries it through
    // view().
    Q_EMIT populatingChanged();
    requestReload();
}

void AppModel::fileDiscoveredPublishers()
{
    ignoringErrors([&] { m_store.fileDiscoveredPublishers(m_preferences.learnSources()); });
}

void AppModel::prune()
{
    // A retention of 0 or less keeps every item, so nothing is pruned.
    if (m_preferences.retentionDays() > 0)
        ignoringErrors([&] { m_store.prune(m_preferences.retentionDays()); });
}

StoryNotices::Scan AppModel::noticeBaseline()
{
    // The last item id stored before the scan, and every company with a feed already read once,
    // decide what counts as new.
    StoryNotices::Scan baseline{.lastItemIdBefore = orEmpty([&] { return m_store.lastItemId(); })};
    for (const SourceRecord &feed : m_feeds) {
        if (feed.lastFetchAt)
            baseline.readBefore.insert(feed.companyId);
    }
    return baseline;
}

QCoro::Task<> AppModel::takeScan(StoryNotices::Scan before, QDateTime scannedAt)
{
    // The model may be destroyed while the reload is awaited. The guarded pointer reports that,
    // and nothing touches members afterwards.
    const QPointer<AppModel> self(this);
    // Set before the reload, so the view that reload reads against carries this scan's time.
    m_lastScan = scannedAt;
    fileDiscoveredPublishers();
    prune();
    co_await reloaded();
    if (!self)
        co_return;

    // Adds each company's stored notify level to the baseline. If the read fails, no levels are
    // added.
    for (const CompanyRecord &company : orEmpty([&] { return m_store.companies(); }))
        before.levels.insert(*company.id, NotifyLevels::fromText(company.notifyLevel));
    // Compares the freshly published companies with the baseline taken before the scan.
    const QList<StoryNotice> notices = StoryNotices::after(m_companies, before);
    if (!notices.isEmpty())
        Q_EMIT storiesArrived(notices);
}
