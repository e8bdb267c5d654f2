#include "AppModel.h"

#include "ModelSettings.h"
#include "Paywall.h"
#include "Store.h"
#include "StoreFailures.h"

#include <algorithm>

AppModel::AppModel(Store &store, Scanner &scanner, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_scanner(scanner)
    , m_settings(QStringLiteral("pelmor"), QStringLiteral("pelmor"))
    , m_scanIntervalMinutes(ModelSettings::scanIntervalMinutes(m_settings))
    , m_retentionDays(ModelSettings::retentionDays(m_settings))
    , m_hoverReveal(ModelSettings::hoverReveal(m_settings))
    , m_learnSources(ModelSettings::learnSources(m_settings))
    , m_reader(store.path())
{
    connect(&m_timer, &QTimer::timeout, this, qOverload<>(&AppModel::rescan));
    connect(&m_reader, &SnapshotReader::ready, this, &AppModel::publish);
    connect(&m_reader, &SnapshotReader::idle, this, &AppModel::settled);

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
    publish(m_reader.readNow(view()));
}

void AppModel::requestReload()
{
    m_reader.read(view());
}

QCoro::Task<> AppModel::reloaded()
{
    co_await m_reader.answered(m_reader.read(view()));
}

SnapshotView AppModel::view()
{
    return {.window = m_window,
            .hiddenPublishers = m_hiddenPublishers,
            .populating = m_populating,
            .lastScan = m_lastScan,
            .learnSources = m_learnSources,
            .itemsVersion = orEmpty([&]() -> std::optional<ItemsVersion> { return m_store.itemsVersion(); })};
}

void AppModel::publish(const ModelSnapshot &snapshot)
{
    if (snapshot.readFailed) {
        update(m_companies, {}, &AppModel::companiesChanged);
        update(m_topSlots, {}, &AppModel::topSlotsChanged);
        m_publishersByCompany.clear();
        update(m_publishers, {}, &AppModel::publishersChanged);
        update(m_thinCoverageNote, {}, &AppModel::thinCoverageNoteChanged);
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
    update(m_thinCoverageNote, snapshot.thinCoverageNote, &AppModel::thinCoverageNoteChanged);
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
