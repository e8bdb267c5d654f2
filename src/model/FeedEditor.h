#pragma once

#include "AccessOutcome.h"
#include "FeedSecret.h"
#include "SourceAuth.h"
#include "SourceKind.h"
#include "SourceRecord.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>

class AppModel;
class ScanSchedule;
class SecretStore;
class Store;

// What the feed forms and switches do, by feed id: add a feed typed by
// hand, edit it, give it an access, switch it, retry it, remove it. Each
// writes through the store, shows in the feed rows at once where it can,
// asks the model for a reload and scans the company when its feeds changed.
// Store errors are ignored: the panel shows what the reload finds.
class FeedEditor : public QObject
{
    Q_OBJECT

public:
    FeedEditor(Store &store, SecretStore &secrets, AppModel &model, ScanSchedule &schedule, QObject *parent = nullptr);

    // False when the company already keeps its most feeds, and nothing was
    // stored.
    Q_INVOKABLE bool addFeed(qint64 companyId, SourceKinds::SourceKind kind, const QString &url, const QString &title);
    Q_INVOKABLE void updateFeed(qint64 feedId, SourceKinds::SourceKind kind, const QString &url, const QString &title);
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
    Q_INVOKABLE int updateFeedWithAccess(qint64 feedId, SourceKinds::SourceKind kind, const QString &url,
                                         const QString &title, SourceAuths::SourceAuth auth, const QString &name,
                                         const QString &secret);
    // Deletes the feed with its items and its secret.
    Q_INVOKABLE void removeFeed(qint64 feedId);
    Q_INVOKABLE void setFeedEnabled(qint64 feedId, bool enabled);
    Q_INVOKABLE void retry(qint64 feedId);
    // Retries every failing feed, then scans once.
    Q_INVOKABLE void retryAll();

Q_SIGNALS:
    void accessSaved(int request, AccessOutcomes::AccessOutcome outcome);

private:
    // The feed as stored; nothing once it is gone.
    std::optional<SourceRecord> stored(qint64 feedId);
    void retried(const QSet<qint64> &feedIds, const QSet<qint64> &companyIds);
    QCoro::Task<> keepNewFeed(int request, qint64 companyId, SourceKind kind, QString url, QString title,
                              SourceAuth auth, FeedSecret secret);
    QCoro::Task<> keepFeedAccess(int request, SourceRecord feed, SourceKind kind, QString url, QString title,
                                 SourceAuth auth, FeedSecret secret);
    void settleAccess(int request, AccessOutcome outcome);

    Store &m_store;
    SecretStore &m_secrets;
    AppModel &m_model;
    ScanSchedule &m_schedule;
    int m_accessRequests = 0;
};
