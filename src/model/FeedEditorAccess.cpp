// Feeds that need access: their secrets go to the secret store, never the
// database, and a feed is kept with an access only once its secret is.

#include "FeedEditor.h"

#include "AppModel.h"
#include "FeedAccess.h"
#include "ScanSchedule.h"
#include "SecretStore.h"
#include "Store.h"
#include "StoreFailures.h"
#include "StoreLog.h"

#include <QPointer>

#include <algorithm>

namespace {

AccessOutcome outcomeOf(SecretStatus status)
{
    switch (status) {
    case SecretStatus::done:
        return AccessOutcome::saved;
    case SecretStatus::locked:
        return AccessOutcome::locked;
    case SecretStatus::missing:
    case SecretStatus::unavailable:
        break;
    }
    return AccessOutcome::noSecretStore;
}

}

int FeedEditor::addFeedWithAccess(qint64 companyId, SourceKind kind, const QString &url, const QString &title,
                                SourceAuth auth, const QString &name, const QString &secret)
{
    // Request numbers start at 1 and only grow, so a form can match each accessSaved to its own
    // request.
    const int request = ++m_accessRequests;
    // The task is not awaited here: its outcome reaches the form only through accessSaved, under
    // the number returned.
    keepNewFeed(request, companyId, kind, url, title, auth, FeedSecret{name, secret});
    return request;
}

QCoro::Task<> FeedEditor::keepNewFeed(int request, qint64 companyId, SourceKind kind, QString url, QString title,
                                    SourceAuth auth, FeedSecret secret)
{
    // Only an access that needs a secret, with a secret sendable for it, is taken. Otherwise
    // nothing is stored and the outcome is notSendable.
    if (!FeedAccess::needsSecret(auth) || !FeedAccess::isSendable(auth, secret)) {
        settleAccess(request, AccessOutcome::notSendable);
        co_return;
    }
    // Stored switched off, so that no scan reads it before its secret is kept.
    std::optional<qint64> id;
    try {
        const QList<SourceRecord> feeds = m_store.sources(companyId);
        // URLs compare as exact strings within this company only, so the same feed may still be
        // added to another company.
        if (std::ranges::any_of(feeds, [&](const SourceRecord &feed) { return feed.url == url; })) {
            settleAccess(request, AccessOutcome::alreadyThere);
            co_return;
        }
        // An empty id from the store means it refused the feed, which is reported below as
        // companyFull.
        id = m_store.addSourceNeedingAccess(companyId, kind, url, title, auth);
    } catch (const DatabaseError &error) {
        qCWarning(lcStore, "could not add a feed of company %lld: %s", static_cast<long long>(companyId), error.what());
        settleAccess(request, AccessOutcome::notStored);
        co_return;
    }
    if (!id) {
        settleAccess(request, AccessOutcome::companyFull);
        co_return;
    }

    // If the editor is destroyed while the secret is written, the task stops after the await. The
    // feed then stays switched off and no accessSaved is emitted.
    const QPointer<FeedEditor> self(this);
    const SecretStatus kept = co_await m_secrets.write(*id, secret);
    if (!self)
        co_return;
    // When the secret is not kept, the switched-off feed is removed again, so no feed is left
    // needing a secret the store lacks.
    if (kept != SecretStatus::done) {
        ignoringErrors([&] { m_store.removeSource(*id); });
        settleAccess(request, outcomeOf(kept));
        co_return;
    }
    // The feed is switched on, reloaded and scanned only after its secret is held.
    ignoringErrors([&] { m_store.setSourceEnabled(true, *id); });
    m_model.requestReload();
    m_schedule.rescan(companyId);
    settleAccess(request, AccessOutcome::saved);
}

int FeedEditor::updateFeedWithAccess(qint64 feedId, SourceKind kind, const QString &url, const QString &title,
                                     SourceAuth auth, const QString &name, const QString &secret)
{
    const int request = ++m_accessRequests;
    if (const std::optional<SourceRecord> feed = stored(feedId))
        keepFeedAccess(request, *feed, kind, url, title, auth, FeedSecret{name, secret});
    else
        settleAccess(request, AccessOutcome::notStored);
    return request;
}

QCoro::Task<> FeedEditor::keepFeedAccess(int request, SourceRecord feed, SourceKind kind, QString url, QString title,
                                         SourceAuth auth, FeedSecret secret)
{
    const qint64 id = feed.storedId();
    const SourceAuth before = feed.auth;
    // Either a name or a secret counts as typed.
    const bool typed = !secret.name.isEmpty() || !secret.secret.isEmpty();
    // The kept secret is replaced when the access needs a secret and either the access kind
    // changes or something was typed. An unchanged kind with empty fields keeps the old secret
    // untouched.
    const bool replaces = FeedAccess::needsSecret(auth) && (auth != before || typed);
    // OAuth is refused outright here, whatever was typed.
    if (auth == SourceAuth::oauth || (replaces && !FeedAccess::isSendable(auth, secret))) {
        settleAccess(request, AccessOutcome::notSendable);
        co_return;
    }

    // The secret changes first: a feed is never stored with an access whose
    // secret the store does not hold, nor open with its secret left behind.
    const QPointer<FeedEditor> self(this);
    SecretStatus status = SecretStatus::done;
    // A replaced secret is written. A move from an access with a secret to an open one removes the
    // old secret. Any other case leaves status at done without touching the secret store.
    if (replaces)
        status = co_await m_secrets.write(id, secret);
    else if (!FeedAccess::needsSecret(auth) && FeedAccess::needsSecret(before))
        status = co_await m_secrets.remove(id);
    if (!self)
        co_return;
    if (status != SecretStatus::done) {
        settleAccess(request, outcomeOf(status));
        co_return;
    }
    ignoringErrors([&] {
        m_store.updateFeed(id, kind, url, title);
        m_store.setSourceAuth(auth, id);
    });
    m_model.requestReload();
    m_schedule.rescan(feed.companyId);
    settleAccess(request, AccessOutcome::saved);
}

// The queued call delivers the signal from the event loop, after the caller has already returned
// the request number.
void FeedEditor::settleAccess(int request, AccessOutcome outcome)
{
    // Never before the form that asked has the request's number.
    QMetaObject::invokeMethod(
        this, [this, request, outcome] { Q_EMIT accessSaved(request, outcome); }, Qt::QueuedConnection);
}
