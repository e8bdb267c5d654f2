#pragma once

#include "AccessOutcome.h"
#include "AddOutcome.h"
#include "CatalogRecord.h"
#include "Company.h"
#include "CompanyLink.h"
#include "Drafts.h"
#include "FeedSecret.h"
#include "HoverReveal.h"
#include "LearnSources.h"
#include "NotifyLevel.h"
#include "Paywall.h"
#include "Publisher.h"
#include "SearchQuery.h"
#include "SnapshotReader.h"
#include "SourceAuth.h"
#include "SourceCategory.h"
#include "SourceKind.h"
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
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <optional>

class Scanner;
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
// after every change and published here by difference, with the user's
// settings, the scan schedule and every action the panel offers. Lives on
// the main thread; scans and discovery suspend off it and come back to it
// before touching anything here.
class AppModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<Company> companies READ companies NOTIFY companiesChanged)
    Q_PROPERTY(int companyCount READ companyCount NOTIFY companiesChanged)
    Q_PROPERTY(QList<TopSlot> topSlots READ topSlots NOTIFY topSlotsChanged)
    Q_PROPERTY(int feedCount READ feedCount NOTIFY feedCountChanged)
    Q_PROPERTY(int failingCount READ failingCount NOTIFY failingCountChanged)
    Q_PROPERTY(int storedItemCount READ storedItemCount NOTIFY storedItemCountChanged)
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY isScanningChanged)
    // Company id, as decimal text, to the status of a company being filled.
    Q_PROPERTY(QVariantMap populating READ populatingByText NOTIFY populatingChanged)
    Q_PROPERTY(QDateTime lastScan READ lastScan NOTIFY lastScanChanged)
    Q_PROPERTY(QDateTime nextScan READ nextScan NOTIFY nextScanChanged)
    Q_PROPERTY(QList<Publisher> publishers READ publishers NOTIFY publishersChanged)
    Q_PROPERTY(QList<SourceRecord> feeds READ feeds NOTIFY feedsChanged)
    // The feeds failing at least once in a row, most failures first.
    Q_PROPERTY(QList<SourceRecord> failingFeeds READ failingFeeds NOTIFY feedsChanged)
    Q_PROPERTY(QList<CatalogRecord> catalog READ catalog NOTIFY catalogChanged)
    // Outlets of the catalog, and those of them switched on.
    Q_PROPERTY(int catalogCount READ catalogCount NOTIFY catalogChanged)
    Q_PROPERTY(int enabledCatalogCount READ enabledCatalogCount NOTIFY catalogChanged)
    // The hidden outlets' domains, sorted.
    Q_PROPERTY(QStringList hiddenPublishers READ hiddenPublisherList NOTIFY hiddenPublishersChanged)
    Q_PROPERTY(TimeWindows::TimeWindow window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(int scanIntervalMinutes READ scanIntervalMinutes WRITE setScanIntervalMinutes NOTIFY scanIntervalMinutesChanged)
    Q_PROPERTY(int retentionDays READ retentionDays WRITE setRetentionDays NOTIFY retentionDaysChanged)
    Q_PROPERTY(HoverReveals::HoverReveal hoverReveal READ hoverReveal WRITE setHoverReveal NOTIFY hoverRevealChanged)
    Q_PROPERTY(LearnSourcesPolicies::LearnSources learnSources READ learnSources WRITE setLearnSources
                   NOTIFY learnSourcesChanged)
    Q_PROPERTY(QString thinCoverageNote READ thinCoverageNote NOTIFY thinCoverageNoteChanged)
    Q_PROPERTY(QString scanPeriod READ scanPeriod NOTIFY scanIntervalMinutesChanged)
    Q_PROPERTY(int clearableSourceCount READ clearableSourceCount NOTIFY catalogChanged)
    Q_PROPERTY(PaywalledCoverage paywalledCoverage READ paywalledCoverage NOTIFY catalogChanged)

public:
    using Populating = QMap<qint64, QString>;

    // Files the tracked companies' sites and the outlets seen so far, then
    // reads everything. Scanning waits for startScanning().
    AppModel(Store &store, Scanner &scanner, QObject *parent = nullptr);
    ~AppModel() override;

    [[nodiscard]] const QList<Company> &companies() const { return m_companies; }
    [[nodiscard]] int companyCount() const { return static_cast<int>(m_companies.size()); }
    [[nodiscard]] const QList<TopSlot> &topSlots() const { return m_topSlots; }
    [[nodiscard]] int feedCount() const { return m_feedCount; }
    [[nodiscard]] int failingCount() const { return m_failingCount; }
    [[nodiscard]] int storedItemCount() const { return m_storedItemCount; }
    [[nodiscard]] bool isScanning() const { return m_activeScans > 0; }
    [[nodiscard]] const Populating &populating() const { return m_populating; }
    [[nodiscard]] QVariantMap populatingByText() const;
    [[nodiscard]] QDateTime lastScan() const { return m_lastScan; }
    [[nodiscard]] QDateTime nextScan() const { return m_nextScan; }
    // How long until the timer's next scan; nothing while it does not run.
    // nextScan tells the same time.
    [[nodiscard]] std::optional<std::chrono::milliseconds> untilTimedScan() const;
    [[nodiscard]] const QList<Publisher> &publishers() const { return m_publishers; }
    [[nodiscard]] const QList<SourceRecord> &feeds() const { return m_feeds; }
    [[nodiscard]] QList<SourceRecord> failingFeeds() const;
    [[nodiscard]] const QList<CatalogRecord> &catalog() const { return m_catalog; }
    [[nodiscard]] int catalogCount() const { return static_cast<int>(m_catalog.size()); }
    [[nodiscard]] int enabledCatalogCount() const;
    [[nodiscard]] const QSet<QString> &hiddenPublishers() const { return m_hiddenPublishers; }
    [[nodiscard]] QStringList hiddenPublisherList() const;
    [[nodiscard]] QString thinCoverageNote() const { return m_thinCoverageNote; }

    // Settings: the window lasts as long as the program, the rest is kept.
    [[nodiscard]] TimeWindow window() const { return m_window; }
    void setWindow(TimeWindow window);
    [[nodiscard]] int scanIntervalMinutes() const { return m_scanIntervalMinutes; }
    void setScanIntervalMinutes(int minutes);
    [[nodiscard]] int retentionDays() const { return m_retentionDays; }
    void setRetentionDays(int days);
    [[nodiscard]] HoverReveal hoverReveal() const { return m_hoverReveal; }
    void setHoverReveal(HoverReveal reveal);
    [[nodiscard]] LearnSources learnSources() const { return m_learnSources; }
    void setLearnSources(LearnSources policy);

    // The scan interval as the title bar writes it: "15m", "2h".
    [[nodiscard]] QString scanPeriod() const;
    // Learned outlets that are switched off: what clearing them would remove.
    [[nodiscard]] int clearableSourceCount() const;
    [[nodiscard]] PaywalledCoverage paywalledCoverage() const;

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
    // Read from the store when asked, for the forms: the company's aliases,
    // its stored links as they are and as link cards show them, and its
    // stored items. A failed read gives nothing, and 0 items.
    Q_INVOKABLE QString aliasesFor(qint64 companyId);
    // The company's notify level as stored; high when it cannot be read.
    Q_INVOKABLE NotifyLevels::NotifyLevel notifyLevelFor(qint64 companyId);
    Q_INVOKABLE QList<CompanyLink> linksFor(qint64 companyId);
    Q_INVOKABLE QList<CompanyLink> linkCardsFor(qint64 companyId);
    Q_INVOKABLE int itemCount(qint64 companyId);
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
    // later supersedes it. Actions write, have their own change built into
    // the rows it touches, and ask for a reload, so a click costs this
    // thread its write.
    Q_INVOKABLE void requestReload();
    // Whether what was asked of the builder so far is published.
    [[nodiscard]] bool isSettled() const { return m_reader.isIdle(); }

    // Scanning: one full scan now, then one every interval.
    Q_INVOKABLE void startScanning();
    void startTimer();
    // Scans one company, or every company; then files new outlets, prunes
    // old items and reloads.
    QCoro::Task<> scan(std::optional<qint64> companyId = std::nullopt);
    // A full scan, not waited for: the menu's and title bar's rescan.
    Q_INVOKABLE void rescan();
    // Deletes the items older than the retention, unless it is off.
    void pruneWithoutReload();

    // Opening addresses in the default browser; only http(s) addresses open.
    Q_INVOKABLE bool openUrl(const QUrl &url);
    // A story opens its lead hit and marks all its items read; a story
    // without hits does nothing.
    Q_INVOKABLE void openStory(const Story &story);
    // A hit of a story opens and marks all the story's items read.
    Q_INVOKABLE void openSourceHit(const Story &story, const SourceHit &hit);
    // A top slot opens its address, when it has one; nothing is marked.
    Q_INVOKABLE void openTopSlot(const TopSlot &slot);

    // Read and hidden marks: the marked items' stories change at once, and a
    // reload follows.
    Q_INVOKABLE void markRead(const QList<qint64> &itemIDs);
    Q_INVOKABLE void setHidden(bool hidden, const QList<qint64> &itemIDs);
    Q_INVOKABLE void markAllRead();
    // Marks the items published within the last hours unread.
    Q_INVOKABLE void markUnread(int withinHours);
    Q_INVOKABLE void unhideAllItems();
    Q_INVOKABLE void deleteAllItems();

    // Drafts for the company forms, as QML cannot construct them.
    Q_INVOKABLE LinkDraft linkDraft(LinkKinds::LinkKind kind, const QString &label = {},
                                    const QString &url = {}) const;
    // The links as QML holds them: a list of link drafts, as values.
    Q_INVOKABLE CompanyDraft companyDraft(const QString &domain, const QString &name = {},
                                          const QString &aliases = {}, const QVariantList &links = {}) const;

    // Editing. Store errors are ignored: the panel shows what reload finds.
    // Adding is the exception, as the form stays open when nothing was
    // stored: the company is stored before this returns, and its feeds are
    // looked for and read in the background.
    Q_INVOKABLE AddOutcomes::AddOutcome addCompany(const CompanyDraft &draft);
    Q_INVOKABLE void updateCompany(const Company &company, const QString &name, const QString &aliases,
                                   const QColor &tint, const QList<LinkDraft> &links);
    void apply(const QList<LinkDraft> &drafts, qint64 companyId);
    QCoro::Task<bool> adoptLogo(QString address, qint64 companyId, QString domain);
    // Stores image bytes as the company's logo, decoded off this thread;
    // logoImageTaken follows, adopted false (and nothing changed) for bytes
    // that are no usable image.
    Q_INVOKABLE void adoptLogoImage(const QByteArray &data, const Company &company);
    // The company goes back to its letter tile; the file stays.
    Q_INVOKABLE void removeLogo(const Company &company);
    std::optional<CompanyRecord> record(qint64 companyId);
    // Deletes the company with everything under it, then its logo file.
    Q_INVOKABLE void removeCompany(const Company &company);
    // Stores a level; `other` stands for a stored text and is never written.
    Q_INVOKABLE void setNotifyLevel(qint64 companyId, NotifyLevels::NotifyLevel level);
    // Stores a feed typed by hand and scans its company; false when the
    // company already keeps its most feeds, and nothing was stored.
    Q_INVOKABLE bool addFeed(qint64 companyId, SourceKinds::SourceKind kind, const QString &url, const QString &title);
    Q_INVOKABLE void updateFeed(qint64 id, qint64 companyId, SourceKinds::SourceKind kind, const QString &url,
                                const QString &title);
    // Feeds that need access. The secret goes to the secret store, and a
    // feed is kept with an access only once its secret is; accessSaved tells
    // the form how it went, under the number these return.
    // A new feed is stored switched off, switched on and scanned once its
    // secret is kept, and removed again when it cannot be.
    Q_INVOKABLE int addFeedWithAccess(qint64 companyId, SourceKinds::SourceKind kind, const QString &url,
                                      const QString &title, SourceAuths::SourceAuth auth, const QString &name,
                                      const QString &secret);
    // An edit that may change a feed's access: a secret typed replaces the
    // kept one (none typed keeps it, for the same kind), and an open feed's
    // is removed; then the feed is stored and scanned as updateFeed does.
    Q_INVOKABLE int updateFeedWithAccess(qint64 id, qint64 companyId, SourceKinds::SourceKind kind, const QString &url,
                                         const QString &title, SourceAuths::SourceAuth auth, const QString &name,
                                         const QString &secret);
    // Deletes the feed with its items and its secret.
    Q_INVOKABLE void removeFeed(const SourceRecord &feed);
    Q_INVOKABLE void retry(const SourceRecord &feed);
    // Retries every failing feed, then reloads and scans once.
    Q_INVOKABLE void retryAll();
    Q_INVOKABLE void setFeedEnabled(const SourceRecord &feed, bool enabled);
    Q_INVOKABLE void addCustomSource(const QString &domain, const QString &name,
                                     SourceCategories::SourceCategory category);
    // The catalog's switches and marks: the rows change at once, and a
    // reload follows.
    Q_INVOKABLE void setCatalogEnabled(bool enabled, qint64 catalogId);
    Q_INVOKABLE void setCategoryEnabled(bool enabled, SourceCategories::SourceCategory category);
    Q_INVOKABLE void setCatalogPaywall(Paywalls::Paywall paywall, qint64 catalogId);
    Q_INVOKABLE void setPaywalledEnabled(bool enabled);
    Q_INVOKABLE void clearLearnedSources();
    Q_INVOKABLE void toggleDisplay(const Publisher &publisher);
    Q_INVOKABLE void setDisplayed(bool shown, const QList<Publisher> &publishers);

    // The status of a company whose feeds are first being read.
    static QString readingStatus(qsizetype feedCount);

Q_SIGNALS:
    void companiesChanged();
    void topSlotsChanged();
    void feedCountChanged();
    void failingCountChanged();
    void storedItemCountChanged();
    void isScanningChanged();
    void populatingChanged();
    void lastScanChanged();
    void nextScanChanged();
    void publishersChanged();
    void feedsChanged();
    void catalogChanged();
    void hiddenPublishersChanged();
    void windowChanged();
    void scanIntervalMinutesChanged();
    void retentionDaysChanged();
    void hoverRevealChanged();
    void learnSourcesChanged();
    void thinCoverageNoteChanged();
    // After a scan: the stories worth a desktop notification.
    void storiesArrived(const QList<StoryNotice> &notices);
    void logoImageTaken(qint64 companyId, bool adopted);
    // Everything asked of the builder so far is published.
    void settled();
    void accessSaved(int request, AccessOutcomes::AccessOutcome outcome);

private:
    // What the builder builds against, as of now.
    SnapshotView view();
    void publish(const ModelSnapshot &snapshot);
    // Asks for a read and waits until it, or a later one, is published.
    QCoro::Task<> reloaded();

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
    // Changes the feeds with these ids as a write just did in the store, in
    // the feed rows and counts at once.
    void changeFeeds(const QSet<qint64> &feedIds, const std::function<void(SourceRecord &)> &change);
    // Switches the catalog's rows that match, as a write just did in the store.
    template<typename Matches>
    void switchCatalog(bool enabled, Matches matches);
    void setPopulating(qint64 companyId, const std::optional<QString> &status);
    void countScan(int step);
    // What the notices of a scan about to start compare against.
    StoryNotices::Scan noticeBaseline();
    void fileDiscoveredPublishers();
    QCoro::Task<> populate(CompanyDraft draft, CompanyRecord company, QString guessedName);
    QCoro::Task<> takeLogoImage(QByteArray data, qint64 companyId, QString domain);
    // Starts a scan of one company without waiting for it.
    void rescan(qint64 companyId);
    QCoro::Task<> keepNewFeed(int request, qint64 companyId, SourceKind kind, QString url, QString title,
                              SourceAuth auth, FeedSecret secret);
    QCoro::Task<> keepFeedAccess(int request, qint64 id, qint64 companyId, SourceKind kind, QString url, QString title,
                                 SourceAuth auth, FeedSecret secret);
    void settleAccess(int request, AccessOutcome outcome);
    // Lets the secret store forget the secrets of feeds just removed.
    void forgetSecretsOf(const QList<SourceRecord> &removedFeeds);

    Store &m_store;
    Scanner &m_scanner;
    QSettings m_settings;
    QTimer m_timer;

    QList<Company> m_companies;
    QList<TopSlot> m_topSlots;
    int m_feedCount = 0;
    int m_failingCount = 0;
    int m_storedItemCount = 0;
    int m_activeScans = 0;
    Populating m_populating;
    QDateTime m_lastScan;
    QDateTime m_nextScan;
    QList<Publisher> m_publishers;
    QHash<qint64, QList<Publisher>> m_publishersByCompany;
    QList<SourceRecord> m_feeds;
    QList<CatalogRecord> m_catalog;
    QSet<QString> m_hiddenPublishers;
    QString m_thinCoverageNote;
    int m_accessRequests = 0;

    TimeWindow m_window = TimeWindow::day;
    int m_scanIntervalMinutes;
    int m_retentionDays;
    HoverReveal m_hoverReveal;
    LearnSources m_learnSources;
    // Reads and builds what is published, off this thread.
    SnapshotReader m_reader;
};
