#pragma once

#include "CatalogRecord.h"
#include "CompanyLink.h"
#include "CompanyRecord.h"
#include "Database.h"
#include "FeedFetch.h"
#include "ImportedCompany.h"
#include "ItemRecord.h"
#include "ItemsVersion.h"
#include "LearnSources.h"
#include "Paywall.h"
#include "SearchQuery.h"
#include "SourceAuth.h"
#include "SourceCategory.h"
#include "SourceKind.h"
#include "SourceRecord.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QScopeGuard>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// The one way to the database: a single connection on which every access
// runs in turn (callers on other threads wait), with foreign keys on. Every
// operation that writes is one transaction. Failures throw DatabaseError
// with SQLite's description.
class Store
{
public:
    // How commits reach the file: through a write-ahead log, synced only
    // when it is copied back into the file; or through the rollback journal
    // with a full sync at each commit, as the store kept it before, which
    // remains to be measured against.
    enum class Journal { writeAhead, rollback };

    // Opens the database at `path`, or where PELMOR_DB says, or at
    // $XDG_DATA_HOME/pelmor/pelmor.sqlite, creating the directory and the
    // file as needed, and applies pending migrations.
    explicit Store(const QString &path = {}, Journal journal = Journal::writeAhead);
    ~Store();

    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    // The process-wide store, opened on first use. A database that cannot be
    // opened ends the process with a message on standard error.
    static Store &shared();

    [[nodiscard]] QString path() const { return m_path; }

    // The most recent items per company that the panel and the reports read.
    static constexpr int itemReadLimit = 5000;

    // The time writes stamp and cut-offs count from; tests replace it.
    using Clock = std::function<QDateTime()>;
    void setClock(Clock clock);

    // Companies
    QList<CompanyRecord> companies();
    // Stores a new company, or returns the stored one with that domain as it is.
    CompanyRecord addCompany(const QString &name, const QString &domain, int tint, const QString &aliases,
                             int cadenceMinutes, const QString &notifyLevel);
    void updateCompany(qint64 id, const QString &name, int tint, const QString &aliases);
    void setLogoPath(const QString &path, qint64 companyId);
    // "high", "notable", "routine" or "none": the gravest grade worth a notification.
    void setNotifyLevel(const QString &level, qint64 companyId);
    // Deletes the company with its feeds, items, links and its own catalog row.
    void removeCompany(qint64 id, const QString &domain);

    // Feeds
    // However they arrive (discovery, a feed list, the form), a company
    // keeps at most this many: a site or a file naming thousands would
    // otherwise have each of them fetched on every scan.
    static constexpr int maxFeedsPerCompany = 200;
    // One company's feeds, or every feed; in no particular order.
    QList<SourceRecord> sources(std::optional<qint64> companyId = std::nullopt);
    // Adds an enabled feed; an address the company already has is left
    // alone. False when the company already has its most feeds and not this
    // one, and nothing was stored.
    bool addSource(qint64 companyId, SourceKind kind, const QString &url, const QString &title);
    // Adds a feed that needs access, switched off until its secret is kept,
    // and returns its id; nothing when the company has the address already
    // or keeps its most feeds.
    std::optional<qint64> addSourceNeedingAccess(qint64 companyId, SourceKind kind, const QString &url,
                                                 const QString &title, SourceAuth auth);
    void updateFeed(qint64 id, SourceKind kind, const QString &url, const QString &title);
    void setSourceAuth(SourceAuth auth, qint64 id);
    // Deletes the feed with its items.
    void removeSource(qint64 id);
    void setSourceEnabled(bool enabled, qint64 id);
    void retry(qint64 sourceId);
    // Records one fetch: a failure counts up (the eighth in a row switches the
    // feed off), a success resets the count and replaces the validators.
    void recordFetch(qint64 sourceId, const std::optional<QString> &etag, const std::optional<QString> &lastModified,
                     const std::optional<QString> &error);
    // Stores what a batch of fetches brought, in one transaction: each
    // fetch's new items, then its outcome as recordFetch() records it. A
    // fetch whose items cannot be stored (its feed was deleted meanwhile)
    // stores none and is recorded as failed, its error saying why; the
    // others are stored all the same. Writes the new items' ids and each
    // fetch's count back once committed.
    void recordFetches(QList<FeedFetch> &fetches);
    // Copies the commits the log holds into the file, syncing both, so that
    // they survive a power cut; what a reader still reads stays in the log
    // until the next time.
    void checkpoint();

    // Items
    // A company's items, hidden ones included, newest first; of items of
    // the same time, the one stored first.
    QList<ItemRecord> items(qint64 companyId, int limit);
    // For each company with items published after the time, those items,
    // newest first and at most `limitPerCompany`: what filtering items()
    // gives, read in one pass over the publication index instead of one
    // sorted read per company.
    QHash<qint64, QList<ItemRecord>> itemsPublishedAfter(const QDateTime &publishedAfter, int limitPerCompany);
    // Taken before reading items, it tells a reader when to read them again.
    ItemsVersion itemsVersion();
    qint64 itemCount(qint64 companyId);
    // Stores the items whose url no stored item has, writing their new ids
    // back; returns how many were stored. All or nothing.
    int insert(QList<ItemRecord> &items);
    void markRead(const QList<qint64> &itemIds);
    void markUnread(qint64 withinHours);
    void markAllRead();
    void setHidden(bool hidden, const QList<qint64> &itemIds);
    void unhideAllItems();
    qint64 hiddenItemCount();
    // Every stored item, of every company and feed, hidden or not: what
    // deleteAllItems() deletes.
    qint64 totalItemCount();
    // The highest id of a stored item; 0 when there is none.
    qint64 lastItemId();
    // Deletes the items published more than `olderThanDays` days ago.
    void prune(qint64 olderThanDays);
    void deleteAllItems();
    // Grades every stored item again from its title; returns how many.
    int rehash();

    // Search over the stored items' titles and summaries
    // The newest matching items, of one company or all, at most `limit`
    // (none when it is not positive); none for an empty query.
    QList<ItemRecord> search(const SearchQuery &query, std::optional<qint64> companyId, int limit);
    // The ids of the matching items in the span, ascending; none for an empty
    // query. The stored index skips to the span, which for the items of a
    // time window is a small part of it.
    QList<qint64> matchingItemIds(const SearchQuery &query, qint64 lowestId, qint64 highestId);

    // Catalog: the master list of outlets
    // Every outlet, ordered by name bytewise.
    QList<CatalogRecord> catalog();
    void setCatalogEnabled(bool enabled, qint64 id);
    // Switches a whole category.
    void setCatalogEnabled(bool enabled, SourceCategory category);
    void setCatalogPaywall(Paywall paywall, qint64 id);
    // Switches every paywalled outlet, metered and hard alike.
    void setPaywalledEnabled(bool enabled);
    // False when the domain is already in the catalog, which stays as it was.
    bool addCatalogSource(const QString &domain, const QString &name, SourceCategory category, bool enabled,
                          bool isCustom);
    // Adds the outlets items name that the catalog lacks, as the policy says,
    // and puts the known paywall marks back.
    void fileDiscoveredPublishers(LearnSources policy);
    // Files the tracked companies' own sites under "The company itself".
    void fileCompanySites();
    // Forgets learned outlets that are switched off; returns how many.
    int clearLearnedSources();

    // Adds the companies that are not tracked yet and the feeds they lack,
    // all in one transaction; a company already tracked keeps its name.
    ImportCounts importCompanies(const QList<ImportedCompany> &companies);

    // Links
    // A company's links, in no particular order.
    QList<CompanyLink> links(qint64 companyId);
    // Sets, replaces or (with an empty url) removes the company's one link of
    // that kind and label. The url is stored as given.
    void setLink(qint64 companyId, LinkKind kind, const QString &label, const QString &url);

private:
    // The index in items and the new id of every item stored.
    using StoredItems = QList<std::pair<qsizetype, qint64>>;

    static int feedCount(Database &database, qint64 companyId);
    static StoredItems insertItems(Database &database, const QList<ItemRecord> &items);
    static void indexItemsFrom(Database &database, qint64 firstId);
    static void writeFetch(Database &database, qint64 sourceId, const std::optional<QString> &etag,
                           const std::optional<QString> &lastModified, const std::optional<QString> &error,
                           const QDateTime &at);
    static bool hasFeed(Database &database, qint64 companyId, const QString &url);

    template<typename Body>
    auto read(Body &&body)
    {
        const std::lock_guard lock(m_mutex);
        return body(*m_database);
    }

    template<typename Body>
    auto write(Body &&body)
    {
        const std::lock_guard lock(m_mutex);
        Transaction transaction(*m_database);
        if constexpr (std::is_void_v<decltype(body(*m_database))>) {
            body(*m_database);
            transaction.commit();
        } else {
            auto result = body(*m_database);
            transaction.commit();
            return result;
        }
    }

    // A write that may change items. It is counted once over, committed or
    // not: a reader that took the version before then reads again later.
    template<typename Body>
    auto writeItems(Body &&body)
    {
        const auto counted = qScopeGuard([this] { ++m_itemWrites; });
        return write(std::forward<Body>(body));
    }

    // The current time less count × unitSeconds, never earlier than the first
    // representable date, so that huge windows cannot overflow.
    QDateTime cutOff(qint64 count, qint64 unitSeconds) const;

    QString m_path;
    std::mutex m_mutex;
    std::unique_ptr<Database> m_database;
    Clock m_clock;
    std::atomic<qint64> m_itemWrites = 0;
};
