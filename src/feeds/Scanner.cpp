#include "Scanner.h"

#include "FeedAccess.h"
#include "FeedParser.h"
#include "Grading.h"
#include "Links.h"
#include "Outlets.h"
#include "RetryAfter.h"
#include "ScannerLog.h"
#include "Store.h"
#include "UserAgent.h"
#include "WebAddress.h"
#include "Words.h"

#include <QCoroTimer>
#include <QDeadlineTimer>

#include <algorithm>
#include <vector>

using namespace std::chrono_literals;

namespace {

HttpClientSettings sessionSettings()
{
    return {
        .headers = {{"User-Agent", UserAgent::full},
                    {"Accept", "application/rss+xml, application/atom+xml, application/xml, text/xml, "
                               "application/json;q=0.9, */*;q=0.8"}},
        .idleTimeout = 20s,
        // A feed's address may be the user's own server; one on the web may
        // not send the scanner there.
        .reach = HttpClientSettings::Reach::noInwardRedirects,
    };
}

// An entry dated a day or more ahead of now is never stored.
bool isDatedAhead(const QDateTime &published, const QDateTime &now)
{
    return published >= now.addSecs(86400);
}

// Why a feed that needs access was not asked for.
QString noAccess(SecretStatus status)
{
    switch (status) {
    case SecretStatus::locked:
        return QStringLiteral("No access: the secret store is locked");
    case SecretStatus::unavailable:
        return QStringLiteral("No access: no secret store is running");
    case SecretStatus::done:
    case SecretStatus::missing:
        break;
    }
    return QStringLiteral("No access: the secret store holds no secret for this feed");
}

std::optional<QString> headerText(const HttpResponse &response, QByteArrayView name)
{
    const std::optional<QByteArray> value = response.header(name);
    return value ? std::optional(QString::fromLatin1(*value)) : std::nullopt;
}

}

Scanner::Scanner(Store &store, SecretStore &secrets)
    : m_store(store)
    , m_secrets(secrets)
    , m_session(sessionSettings())
    , m_now([] { return QDateTime::currentDateTimeUtc(); })
    , m_sleep([](std::chrono::milliseconds wait) -> QCoro::Task<> { co_await QCoro::sleepFor(wait); })
{
}

void Scanner::setClock(Clock now, Sleep sleep)
{
    m_now = std::move(now);
    m_sleep = std::move(sleep);
}

Scanner &Scanner::shared()
{
    // Never destroyed: its network session must not outlive the application
    // object, which goes first at exit.
    static Scanner *const scanner = new Scanner(Store::shared());
    return *scanner;
}

QCoro::Task<ScanReport> Scanner::scanAll(std::chrono::milliseconds limit)
{
    return run(std::nullopt, limit);
}

QCoro::Task<ScanReport> Scanner::scan(qint64 companyId, std::chrono::milliseconds limit)
{
    return run(companyId, limit);
}

QCoro::Task<ScanReport> Scanner::run(std::optional<qint64> companyId, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    const bool all = !companyId;
    if (all) {
        if (m_isScanningAll)
            co_return ScanReport{};
        m_isScanningAll = true;
    }

    QList<SourceRecord> feeds;
    try {
        feeds = m_store.sources(companyId);
    } catch (const DatabaseError &error) {
        qCWarning(lcScanner, "could not read the feeds to scan: %s", error.what());
    }
    feeds.removeIf([](const SourceRecord &feed) { return !feed.enabled; });
    const QHash<qint64, SecretRead> secrets = co_await readSecrets(feeds, deadline);

    // Fixed batches, not a sliding window: a slow feed holds back the next
    // batch, which bounds what any scan keeps open. Each batch's fetches get
    // an equal part of what is left of the scan's time, so time a batch
    // leaves unused goes to the ones after it.
    ScanReport report;
    for (qsizetype first = 0; first < feeds.size(); first += maxConcurrent) {
        const qsizetype batchesLeft = (feeds.size() - first + maxConcurrent - 1) / maxConcurrent;
        const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration());
        const auto share = std::clamp<std::chrono::milliseconds>(remaining / batchesLeft, shortestFetch, longestFetch);
        std::vector<QCoro::Task<Outcome>> batch;
        for (const SourceRecord &feed : feeds.mid(first, maxConcurrent))
            batch.push_back(scanFeed(feed, secrets.value(feed.storedId(), SecretRead{SecretStatus::done}), share));
        // What the batch brought is stored in one transaction: a commit
        // costs the same for five feeds as for one.
        QList<FeedFetch> fetches;
        for (QCoro::Task<Outcome> &task : batch) {
            Outcome outcome = co_await task;
            if (outcome.skipped)
                continue;
            report.scanned += 1;
            if (outcome.fetch)
                fetches.append(std::move(*outcome.fetch));
            else
                report.failed += 1;
        }
        store(fetches);
        for (const FeedFetch &fetch : std::as_const(fetches)) {
            report.newItems += fetch.stored;
            report.failed += fetch.error ? 1 : 0;
        }
    }

    // Commits are synced once a scan, not each: a power cut may cost the
    // scan that was running, which the next one fetches again.
    try {
        m_store.checkpoint();
    } catch (const DatabaseError &error) {
        qCWarning(lcScanner, "could not sync what the scan stored: %s", error.what());
    }

    if (all)
        m_isScanningAll = false;
    co_return report;
}

QCoro::Task<QHash<qint64, SecretRead>> Scanner::readSecrets(const QList<SourceRecord> &feeds,
                                                           QDeadlineTimer deadline)
{
    QHash<qint64, SecretRead> secrets;
    std::optional<SecretStatus> refused;
    for (const SourceRecord &feed : feeds) {
        if (!feed.id || !FeedAccess::needsSecret(feed.auth))
            continue;
        if (refused) {
            secrets.insert(*feed.id, SecretRead{*refused});
            continue;
        }
        // An unlock prompt left unanswered keeps the scan no longer than a fetch may take.
        const auto patience = std::clamp(std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration()),
                                         shortestFetch, longestFetch);
        SecretRead read = co_await m_secrets.read(*feed.id, patience);
        if (read.status == SecretStatus::locked || read.status == SecretStatus::unavailable)
            refused = read.status;
        else if (read.status == SecretStatus::done && !FeedAccess::isSendable(feed.auth, read.secret))
            read = SecretRead{SecretStatus::missing};
        secrets.insert(*feed.id, read);
    }
    co_return secrets;
}

QCoro::Task<> Scanner::waitForHost(const QString &host)
{
    if (host.isEmpty())
        co_return;
    const QDateTime now = m_now();
    const auto last = m_lastRequestByHost.constFind(host);
    if (last != m_lastRequestByHost.cend() && last->msecsTo(now) < hostInterval.count()) {
        // Reserve the next slot before sleeping, so feeds on one host queue
        // up 1.2 seconds apart in the order they arrived.
        const QDateTime slot = last->addMSecs(hostInterval.count());
        m_lastRequestByHost.insert(host, slot);
        co_await m_sleep(std::chrono::milliseconds(now.msecsTo(slot)));
        co_return;
    }
    m_lastRequestByHost.insert(host, now);
}

bool Scanner::isPaused(const QString &host) const
{
    const auto paused = m_pausedUntilByHost.constFind(host);
    return paused != m_pausedUntilByHost.cend() && m_now() < *paused;
}

QCoro::Task<Scanner::Outcome> Scanner::scanFeed(SourceRecord source, SecretRead secret,
                                                std::chrono::milliseconds timeout)
{
    const QUrl url(source.url, QUrl::StrictMode);
    if (!source.id)
        co_return Outcome{};
    // What the fetch leaves on the feed, told in the scanner's log.
    const auto done = [&](FeedFetch fetch) {
        qCDebug(lcScanner).noquote() << source.url << fetch.error.value_or(QStringLiteral("fetched"));
        return Outcome{.fetch = std::move(fetch)};
    };
    const auto failed = [&](const QString &error) { return done({.sourceId = *source.id, .error = error}); };
    // Anything but a web address is recorded on the feed, so that the user
    // learns why it never updates.
    if (!isWebAddress(url))
        co_return failed(QStringLiteral("unsupported URL"));
    // Without its secret, a feed that needs access would only be refused.
    if (FeedAccess::needsSecret(source.auth) && secret.status != SecretStatus::done)
        co_return failed(noAccess(secret.status));

    // Looked at again after the wait for the host's turn: the feed ahead of
    // this one on the host may have been told to wait meanwhile.
    if (isPaused(url.host()))
        co_return Outcome{.skipped = true};
    co_await waitForHost(url.host());
    if (isPaused(url.host()))
        co_return Outcome{.skipped = true};

    // The share starts with the request: the wait for the host's turn is
    // the scanner's politeness, not the host's time.
    HttpRequest request{.url = url, .ownHostHeaders = FeedAccess::headers(source.auth, secret.secret), .timeout = timeout};
    if (source.etag)
        request.headers.append({"If-None-Match", source.etag->toLatin1()});
    if (source.lastModified)
        request.headers.append({"If-Modified-Since", source.lastModified->toLatin1()});
    const HttpResult result = co_await m_session.send(request);

    if (!result)
        co_return failed(result.error().description);
    if (result->status == 304)
        co_return done({.sourceId = *source.id, .etag = source.etag, .lastModified = source.lastModified});
    if (result->status == 429 || result->status == 503) {
        const std::optional<QByteArray> retryAfter = result->header("Retry-After");
        const QDateTime now = m_now();
        if (const auto wait = retryAfter ? RetryAfter::wait(*retryAfter, now) : std::nullopt)
            m_pausedUntilByHost.insert(url.host(), now.addSecs(wait->count()));
    }
    if (result->status < 200 || result->status > 299)
        co_return failed(QStringLiteral("HTTP ") + QString::number(result->status));
    std::optional<ParsedFeed> feed = FeedParser::parseDocument(result->body);
    if (!feed)
        co_return failed(QStringLiteral("unparseable"));

    const QDateTime now = m_now();
    QList<ParsedItem> entries = std::move(feed->items);
    if (entries.size() > maxItemsPerFetch) {
        // Only the newest are worked out; an entry without a date is as new
        // as now, and one dated ahead is never stored anyway.
        const auto date = [&](const ParsedItem &entry) { return entry.published.value_or(now); };
        entries.removeIf([&](const ParsedItem &entry) { return isDatedAhead(date(entry), now); });
        std::ranges::stable_sort(entries, std::ranges::greater(), date);
        if (entries.size() > maxItemsPerFetch) {
            qCInfo(lcScanner, "%s: kept the newest %lld entries, dropped %lld older ones", qUtf8Printable(source.url),
                   static_cast<long long>(maxItemsPerFetch),
                   static_cast<long long>(entries.size() - maxItemsPerFetch));
            entries.resize(maxItemsPerFetch);
        }
    }
    QList<ItemRecord> items;
    for (const ParsedItem &entry : std::as_const(entries)) {
        if (std::optional<ItemRecord> item = record(entry, source, now))
            items.append(std::move(*item));
    }
    co_return done({.sourceId = *source.id,
                    .items = std::move(items),
                    .etag = headerText(*result, "ETag"),
                    .lastModified = headerText(*result, "Last-Modified")});
}

void Scanner::store(QList<FeedFetch> &fetches)
{
    if (fetches.isEmpty())
        return;
    try {
        m_store.recordFetches(fetches);
        return;
    } catch (const DatabaseError &error) {
        qCWarning(lcScanner, "could not store a batch of fetches: %s", error.what());
        for (FeedFetch &fetch : fetches) {
            if (!fetch.error && !fetch.items.isEmpty())
                fetch.error = QString::fromUtf8(error.what());
        }
    }
    for (const FeedFetch &fetch : std::as_const(fetches)) {
        try {
            m_store.recordFetch(fetch.sourceId, fetch.etag, fetch.lastModified, fetch.error);
        } catch (const DatabaseError &failure) {
            qCWarning(lcScanner, "could not record the fetch of feed %lld: %s", static_cast<long long>(fetch.sourceId),
                      failure.what());
        }
    }
}

std::optional<ItemRecord> Scanner::record(const ParsedItem &entry, const SourceRecord &source, const QDateTime &now)
{
    if (!source.id)
        return std::nullopt;
    const QString url = Ranking::canonicalize(Ranking::unwrapGoogleNews(entry.link));
    if (!url.startsWith(u"http"))
        return std::nullopt;
    const QString publisher = entry.sourceURL ? Ranking::domain(*entry.sourceURL) : Ranking::domain(url);

    // News-search results carry their outlet's name after the headline.
    QString title = entry.title;
    if (entry.sourceName && !entry.sourceName->isEmpty()) {
        const QString suffix = QStringLiteral(" - ") + *entry.sourceName;
        if (title.endsWith(suffix) && title.size() > suffix.size())
            title.chop(suffix.size());
    }

    const QDateTime publishedAt = entry.published.value_or(now);
    if (isDatedAhead(publishedAt, now))
        return std::nullopt;

    return ItemRecord{
        .sourceId = *source.id,
        .companyId = source.companyId,
        .url = url,
        .title = title,
        .summary = entry.summary,
        .publishedAt = publishedAt,
        .discoveredAt = now,
        .clusterKey = Ranking::clusterKey(title),
        .severity = toText(Ranking::severity(title)),
        .publisher = publisher,
    };
}
