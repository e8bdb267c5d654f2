#pragma once

#include "FeedFetch.h"
#include "HttpClient.h"
#include "ScanReport.h"
#include "SecretStore.h"
#include "SourceRecord.h"

#include <QCoroTask>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QHash>

#include <chrono>
#include <functional>
#include <optional>

class Store;
struct ItemRecord;
struct ParsedItem;

// Polls feeds politely: at most five in flight per scan, one request per host
// every 1.2 seconds (also across scans), conditional requests so unchanged
// feeds cost a 304, and a host that answered 429 or 503 with Retry-After is
// left alone until then (its feeds are skipped silently). Every outcome of a
// request ends on the feed's row. What a batch of fetches brought is stored
// in one transaction once the batch is done.
//
// A scan has a time limit, shared out among its batches of feeds: each fetch
// may take what is left of the scan divided by the batches still to come,
// so that hosts that stall or trickle cannot keep the scan from the feeds
// after theirs. A fetch that runs out of its share fails as timed out.
// Every fetch gets at least a short share, so a scan of a great many stalled
// feeds may outlast its limit, by at most that share per batch.
//
// A feed that needs access is read with its secret from the secret store,
// sent to the feed's own host alone; a feed whose secret cannot be read is
// not asked for, and says why. The secrets are read before the first fetch,
// one at a time: a store that stays locked is asked once a scan.
//
// Lives on one thread; its coroutines interleave only while they wait on the
// network, a timer or the secret store.
class Scanner
{
public:
    explicit Scanner(Store &store, SecretStore &secrets = SecretStore::shared());
    Scanner(const Scanner &) = delete;
    Scanner &operator=(const Scanner &) = delete;

    // The scanner over the shared store, created on first use.
    static Scanner &shared();

    // Where the secrets of the feeds it reads are kept.
    [[nodiscard]] SecretStore &secrets() const { return m_secrets; }

    static constexpr std::chrono::milliseconds timeLimit = std::chrono::minutes(5);

    // Scans the enabled feeds of every company; zeros at once while such a
    // scan is already running.
    QCoro::Task<ScanReport> scanAll(std::chrono::milliseconds limit = timeLimit);
    // Scans one company's enabled feeds, beside any running full scan.
    QCoro::Task<ScanReport> scan(qint64 companyId, std::chrono::milliseconds limit = timeLimit);

    // The item an entry of the feed becomes, or nothing for an entry without
    // a web address or dated a day or more ahead of now.
    static std::optional<ItemRecord> record(const ParsedItem &entry, const SourceRecord &source, const QDateTime &now);

    static constexpr std::chrono::milliseconds hostInterval{1200};
    static constexpr int maxConcurrent = 5;
    // The bounds of one fetch's share of its scan's time: a feed gets no
    // longer however few are left, and no shorter however many.
    static constexpr std::chrono::milliseconds longestFetch = std::chrono::seconds(60);
    static constexpr std::chrono::milliseconds shortestFetch = std::chrono::seconds(2);
    // Entries one fetch may store: the newest by date, the rest dropped.
    static constexpr qsizetype maxItemsPerFetch = 1000;

    // How the scanner tells the time (for spacing and for the items it
    // stores) and waits for a host's turn; tests replace both.
    using Clock = std::function<QDateTime()>;
    using Sleep = std::function<QCoro::Task<>(std::chrono::milliseconds)>;
    void setClock(Clock now, Sleep sleep);
    // The time as the scanner tells it: the scan schedule keeps its times by it.
    [[nodiscard]] QDateTime now() const { return m_now(); }

private:
    struct Outcome {
        // What the fetch leaves to store; none for a feed never stored.
        std::optional<FeedFetch> fetch;
        // Not asked: its host asked for a pause.
        bool skipped = false;
    };

    QCoro::Task<ScanReport> run(std::optional<qint64> companyId, std::chrono::milliseconds limit);
    // The secrets of the feeds that need one, by feed id.
    QCoro::Task<QHash<qint64, SecretRead>> readSecrets(const QList<SourceRecord> &feeds, QDeadlineTimer deadline);
    QCoro::Task<Outcome> scanFeed(SourceRecord source, SecretRead secret, std::chrono::milliseconds timeout);
    QCoro::Task<> waitForHost(const QString &host);
    [[nodiscard]] bool isPaused(const QString &host) const;
    // Stores a batch's fetches in one transaction. When that fails, each
    // fetch that brought items fails with the reason, and the others are
    // recorded one at a time; a failure to record one changes nothing.
    void store(QList<FeedFetch> &fetches);

    Store &m_store;
    SecretStore &m_secrets;
    HttpClient m_session;
    Clock m_now;
    Sleep m_sleep;
    // The last request to each host, or the reserved time of the next one.
    QHash<QString, QDateTime> m_lastRequestByHost;
    // Hosts that asked to be left alone, and until when.
    QHash<QString, QDateTime> m_pausedUntilByHost;
    bool m_isScanningAll = false;
};
