/*
 * Adds, edits, removes, enables and retries a company's feeds, then asks the model to reload and
 * the schedule to rescan where feeds change. Feed lookups go straight to the store, so a feed just
 * added is found. Removing a feed also forgets its secrets, and retries reset the model's feed
 * rows to the state the store leaves them in before the reload arrives.
 */
#include "FeedEditor.h"

#include "AppModel.h"
#include "FeedAccess.h"
#include "ScanSchedule.h"
#include "SecretStore.h"
#include "Store.h"
#include "StoreFailures.h"
#include "StoreLog.h"

#include <algorithm>

FeedEditor::FeedEditor(Store &store, SecretStore &secrets, AppModel &model, ScanSchedule &schedule, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_secrets(secrets)
    , m_model(model)
    , m_schedule(schedule)
{
}

std::optional<SourceRecord> FeedEditor::stored(qint64 feedId)
{
    // From the store, not the published rows, which may not show a feed
    // just added yet.
    const QList<SourceRecord> feeds = orEmpty([&] { return m_store.sources(); });
    const auto feed = std::ranges::find(feeds, std::optional(feedId), &SourceRecord::id);
    if (feed == feeds.end())
        return std::nullopt;
    return *feed;
}

bool FeedEditor::addFeed(qint64 companyId, SourceKind kind, const QString &url, const QString &title)
{
    bool kept = true;
    ignoringErrors([&] { kept = m_store.addSource(companyId, kind, url, title); });
    // A feed the store refuses leaves everything as it was, with no reload or scan.
    if (!kept)
        return false;
    m_model.requestReload();
    m_schedule.rescan(companyId);
    return true;
}

void FeedEditor::updateFeed(qint64 feedId, SourceKind kind, const QString &url, const QString &title)
{
    const std::optional<SourceRecord> feed = stored(feedId);
    if (!feed)
        return;
    ignoringErrors([&] { m_store.updateFeed(feedId, kind, url, title); });
    m_model.requestReload();
    // The stored row supplies the company to scan, which the caller does not pass.
    m_schedule.rescan(feed->companyId);
}

void FeedEditor::removeFeed(qint64 feedId)
{
    const std::optional<SourceRecord> removed = stored(feedId);
    if (!removed)
        return;
    try {
        m_store.removeSource(feedId);
    } catch (const DatabaseError &error) {
        qCWarning(lcStore, "could not remove feed %lld: %s", static_cast<long long>(feedId), error.what());
        // On a failed removal the secrets are kept and nothing is reloaded.
        return;
    }
    m_secrets.forget(FeedAccess::keepingSecrets({*removed}));
    m_model.requestReload();
}

void FeedEditor::setFeedEnabled(qint64 feedId, bool enabled)
{
    ignoringErrors([&] { m_store.setSourceEnabled(enabled, feedId); });
    m_model.requestReload();
    // The model's feed row is changed at once as well, so it shows the new state before the
    // reload.
    m_model.changeFeeds({feedId}, [enabled](SourceRecord &row) { row.enabled = enabled; });
}

void FeedEditor::retry(qint64 feedId)
{
    const std::optional<SourceRecord> feed = stored(feedId);
    if (!feed)
        return;
    ignoringErrors([&] { m_store.retry(feedId); });
    retried({feedId}, {feed->companyId});
}

void FeedEditor::retryAll()
{
    const QList<SourceRecord> failing = m_model.failingFeeds();
    if (failing.isEmpty())
        return;
    QSet<qint64> feeds;
    QSet<qint64> companies;
    ignoringErrors([&] {
        for (const SourceRecord &feed : failing) {
            // A throw ends the whole loop; the feed that failed is not added, while those retried
            // before it stay in the sets.
            m_store.retry(feed.storedId());
            feeds.insert(feed.storedId());
            companies.insert(feed.companyId);
        }
    });
    retried(feeds, companies);
}

void FeedEditor::retried(const QSet<qint64> &feedIds, const QSet<qint64> &companyIds)
{
    m_model.requestReload();
    // A feed as a retry leaves it in the store: on, with no failures.
    m_model.changeFeeds(feedIds, [](SourceRecord &feed) {
        feed.enabled = true;
        feed.failureCount = 0;
        feed.lastError.reset();
        feed.etag.reset();
        feed.lastModified.reset();
    });
    // One scan: of the one company whose feeds failed, else of all.
    if (companyIds.size() == 1)
        m_schedule.rescan(*companyIds.cbegin());
    else if (!companyIds.isEmpty())
        m_schedule.rescan();
}
