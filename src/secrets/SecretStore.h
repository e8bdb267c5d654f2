#pragma once

#include "FeedSecret.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <chrono>

// What became of a request to the secret store.
enum class SecretStatus {
    done,
    missing, // the store holds nothing for the feed
    locked, // the store is locked and was not unlocked when asked
    unavailable, // no secret store answers
};

struct SecretRead {
    SecretStatus status = SecretStatus::unavailable;
    FeedSecret secret; // when done
};

// The secrets of the feeds that need access, kept in the session's secret
// store (the Secret Service of GNOME Keyring or KWallet) through QtKeychain:
// one entry per feed, keyed by its id, under the service name. Without a
// store, or with one that stays locked, nothing is kept anywhere else.
// Every request is asynchronous: while the desktop asks the user to unlock
// the store, the thread goes on.
class SecretStore
{
public:
    explicit SecretStore(QString service);
    SecretStore(const SecretStore &) = delete;
    SecretStore &operator=(const SecretStore &) = delete;

    // The program's own, under its application id.
    static SecretStore &shared();

    static constexpr std::chrono::milliseconds untilAnswered{-1};

    // A read that takes longer than `patience` (an unlock prompt left
    // unanswered) counts as locked.
    QCoro::Task<SecretRead> read(qint64 feedId, std::chrono::milliseconds patience = untilAnswered);
    // Replaces whatever the feed had.
    QCoro::Task<SecretStatus> write(qint64 feedId, FeedSecret secret);
    // Done when the store no longer holds the feed's secret, whether or not
    // it had one.
    QCoro::Task<SecretStatus> remove(qint64 feedId);
    // Removes the secrets of feeds that are gone, logging any that stays:
    // done when none is left, or why some are. A store that is locked or
    // missing is not asked again for the rest.
    QCoro::Task<SecretStatus> forget(QList<qint64> feedIds);

private:
    QString m_service;
};
