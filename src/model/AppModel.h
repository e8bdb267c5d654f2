#pragma once

#include "CatalogRecord.h"
#include "Company.h"
#include "Publisher.h"
#include "SearchQuery.h"
#include "SnapshotReader.h"
#include "SourceRecord.h"
#include "StoryNotice.h"
#include "TimeWindow.h"
#include "TopSlot.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

class Preferences;
class Store;

// How many paywalled outlets are switched on, of how many.
struct PaywalledCoverage {
    Q_GADGET
    Q_PROPERTY(int on MEMBER on CONSTANT)
    Q_PROPERTY(int total MEMBER total CONSTANT)

public:
    int on = 0;
    int total = 0;

    friend bool operator==(const PaywalledCoverage &, const PaywalledCoverage &) = default;
};

// The state the panel draws, built from the database on a thread of its own
// after every change and published here by difference, and the marks that
// change it: read, hidden, an outlet shown or not, the time window. Lives on
// the main thread; the parts that write (the scan schedule, the editors)
// come back to it to ask for a reload or to show their change at once.
class AppModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<Company> companies READ companies NOTIFY companiesChanged)
    Q_PROPERTY(int companyCount READ companyCount NOTIFY companiesChanged)
    Q_PROPERTY(int feedCount READ feedCount NOTIFY feedCountChanged)
    Q_PROPERTY(int failingCount READ failingCount NOTIFY failingCountChanged)
    Q_PROPERTY(int storedItemCount READ storedItemCount NOTIFY storedItemCountChanged)
    Q_PROPERTY(QList<Publisher> publishers READ publishers NOTIFY publishersChanged)
    Q_PROPERTY(QList<SourceRecord> feeds READ feeds NOTIFY feedsChanged)
    Q_PROPERTY(QList<CatalogRecord> catalog READ catalog NOTIFY catalogChanged)
    // Outlets of the catalog, and those of them switched on.
    Q_PROPERTY(int catalogCount READ catalogCount NOTIFY catalogChanged)
    Q_PROPERTY(int enabledCatalogCount READ enabledCatalogCount NOTIFY catalogChanged)
    Q_PROPERTY(TimeWindows::TimeWindow window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(QStringList thinCompanies READ thinCompanies NOTIFY thinCompaniesChanged)
    Q_PROPERTY(int clearableSourceCount READ clearableSourceCount NOTIFY catalogChanged)
    Q_PROPERTY(PaywalledCoverage paywalledCoverage READ paywalledCoverage NOTIFY catalogChanged)

public:
    // Company id to the feeds its first fill reads, 0 while it still looks
    // for them.
    using Populating = QMap<qint64, int>;

    // Files the tracked companies' sites and the outlets seen so far, then
    // reads everything.
    AppModel(Store &store, Preferences &preferences, QObject *parent = nullptr);
    ~AppModel() override;

    [[nodiscard]] const QList<Company> &companies() const { return m_companies; }
    [[nodiscard]] int companyCount() const { return static_cast<int>(m_companies.size()); }
    [[nodiscard]] const QList<TopSlot> &topSlots() const { return m_topSlots; }
    [[nodiscard]] int feedCount() const { return m_feedCount; }
    [[nodiscard]] int failingCount() const { return m_failingCount; }
    [[nodiscard]] int storedItemCount() const { return m_storedItemCount; }
    [[nodiscard]] const Populating &populating() const { return m_populating; }
    [[nodiscard]] const QList<Publisher> &publishers() const { return m_publishers; }
    [[nodiscard]] const QList<SourceRecord> &feeds() const { return m_feeds; }
    // The feeds failing at least once in a row, most failures first.
    [[nodiscard]] QList<SourceRecord> failingFeeds() const;
    [[nodiscard]] const QList<CatalogRecord> &catalog() const { return m_catalog; }
    [[nodiscard]] int catalogCount() const { return static_cast<int>(m_catalog.size()); }
    [[nodiscard]] int enabledCatalogCount() const;
    // The hidden outlets' domains.
    [[nodiscard]] const QSet<QString> &hiddenPublishers() const { return m_hiddenPublishers; }
    [[nodiscard]] QStringList thinCompanies() const { return m_thinCompanies; }
    // Learned outlets that are switched off: what clearing them would remove.
    [[nodiscard]] int clearableSourceCount() const;
    [[nodiscard]] PaywalledCoverage paywalledCoverage() const;

    // The window lasts as long as the program.
    [[nodiscard]] TimeWindow window() const { return m_window; }
    void setWindow(TimeWindow window);

    // Lookups by company id. The source bar's outlets for one company
    // (publishers() for all); the company's feeds, enabled or not, in the
    // model's order, and their number; the company's name, or empty text.
    Q_INVOKABLE QList<Publisher> publishersFor(qint64 companyId) const;
    Q_INVOKABLE QList<SourceRecord> feedsFor(qint64 companyId) const;
    Q_INVOKABLE int feedCountFor(qint64 companyId) const;
    Q_INVOKABLE QString companyName(qint64 companyId) const;
    // The company, or the feed, with this id as a value; nothing (undefined
    // in QML) once the model no longer has it.
    Q_INVOKABLE QVariant company(qint64 companyId) const;
    Q_INVOKABLE QVariant feed(qint64 feedId) const;
    // Whether another feed of the company than the one with this id reads
    // this address.
    Q_INVOKABLE bool hasOtherFeedAt(qint64 companyId, const QString &url, qint64 feedId) const;
    // Hidden items in the store; 0 when the count cannot be read.
    Q_INVOKABLE int hiddenItemCount();
    // Every item in the store, shown or not, as "Delete all" deletes them;
    // 0 when the count cannot be read.
    Q_INVOKABLE int totalItemCount();
    // The ids of the stored items in the span that match a search,
    // ascending; none when the read fails.
    QList<qint64> matchingItemIds(const SearchQuery &query, qint64 lowestId, qint64 highestId);

    // Reads every list from the database and waits for it: for the first
    // frame. A failed read empties the companies, top slots and publishers
    // and leaves the rest as it was.
    Q_INVOKABLE void reload();
    // A reload off this thread, published when done unless something asked
    // later supersedes it. Writers show their own change in the rows it
    // touches and ask for a reload, so a click costs this thread its write.
    Q_INVOKABLE void requestReload();
    // Whether what was asked of the builder so far is published.
    [[nodiscard]] bool isSettled() const { return m_reader.isIdle(); }

    // Read and hidden marks: the marked items' stories change at once, from
    // the items the builder keeps.
    Q_INVOKABLE void markRead(const QList<qint64> &itemIDs);
    Q_INVOKABLE void setHidden(bool hidden, const QList<qint64> &itemIDs);
    Q_INVOKABLE void markAllRead();
    // Marks the items published within the last hours unread.
    Q_INVOKABLE void markUnread(int withinHours);
    Q_INVOKABLE void unhideAllItems();
    Q_INVOKABLE void deleteAllItems();
    // Outlets shown or hidden: kept for the program's run, never stored.
    Q_INVOKABLE void toggleDisplay(const QString &publisherId);
    Q_INVOKABLE void setDisplayed(bool shown, const QStringList &publisherIds);

    // For the writers. A company being filled shows how many feeds it reads
    // (0 while looking for them) until it is done; none takes it away.
    void setPopulating(qint64 companyId, std::optional<int> feedsReading);
    // Changes the feeds with these ids as a write just did in the store, in
    // the feed rows and counts at once.
    void changeFeeds(const QSet<qint64> &feedIds, const std::function<void(SourceRecord &)> &change);
    // Switches the catalog's rows that match, as a write just did in the store.
    void switchCatalog(bool enabled, const std::function<bool(const CatalogRecord &)> &matches);
    // What the notices of a scan about to start compare against.
    StoryNotices::Scan noticeBaseline();
    // After a scan at this time: files new outlets, prunes old items, waits
    // for the reload, then tells of the stories worth a notice.
    QCoro::Task<> takeScan(StoryNotices::Scan before, QDateTime scannedAt);

Q_SIGNALS:
    void companiesChanged();
    void topSlotsChanged();
    void feedCountChanged();
    void failingCountChanged();
    void storedItemCountChanged();
    void populatingChanged();
    void publishersChanged();
    void feedsChanged();
    void catalogChanged();
    void windowChanged();
    void thinCompaniesChanged();
    // After a scan: the stories worth a desktop notification.
    void storiesArrived(const QList<StoryNotice> &notices);
    // Everything asked of the builder so far is published.
    void settled();

private:
    // What the builder builds against, as of now.
    SnapshotView view();
    void publish(const ModelSnapshot &snapshot);
    // Asks for a read and waits until it, or a later one, is published.
    QCoro::Task<> reloaded();
    void fileDiscoveredPublishers();
    // Deletes the items older than the retention, unless it is off.
    void prune();

    // Sets a published field and tells the views, when it changed.
    template<typename T>
    void update(T &field, T value, void (AppModel::*changed)())
    {
        if (field == value)
            return;
        field = std::move(value);
        Q_EMIT(this->*changed)();
    }

    // Runs a store write whose failure is ignored, then asks for a reload.
    template<typename Write>
    void writeAndReload(Write &&write);
    // Writes marks of items and has the builder make the same change to the
    // items it keeps, which shows it in their companies without a read.
    template<typename Write>
    void writeItemMarks(Write &&write, ItemMarks marks);

    Store &m_store;
    Preferences &m_preferences;

    QList<Company> m_companies;
    QList<TopSlot> m_topSlots;
    int m_feedCount = 0;
    int m_failingCount = 0;
    int m_storedItemCount = 0;
    Populating m_populating;
    // When the last scan ended, as the builder needs it.
    QDateTime m_lastScan;
    QList<Publisher> m_publishers;
    QHash<qint64, QList<Publisher>> m_publishersByCompany;
    QList<SourceRecord> m_feeds;
    QList<CatalogRecord> m_catalog;
    QSet<QString> m_hiddenPublishers;
    QStringList m_thinCompanies;
    TimeWindow m_window = TimeWindow::day;
    // Reads and builds what is published, off this thread.
    SnapshotReader m_reader;
};
