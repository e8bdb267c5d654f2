#include "SecretStore.h"

#include "ProjectAddresses.h"
#include "SecretsLog.h"

#include <QCoroDBusPendingCall>
#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <qt6keychain/keychain.h>

#include <memory>
#include <optional>

namespace {

QString keyOf(qint64 feedId)
{
    return QStringLiteral("feed ") + QString::number(feedId);
}

SecretStatus statusOf(const QKeychain::Job &job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return SecretStatus::done;
    case QKeychain::EntryNotFound:
        return SecretStatus::missing;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return SecretStatus::locked;
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::OtherError:
        // Also what a session bus without a secret store gives.
        return SecretStatus::unavailable;
    }
    return SecretStatus::unavailable;
}

struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};
template<typename Job>
using JobPointer = std::unique_ptr<Job, DeleteLater>;

// Starts the job and waits for its end, or for `patience`: a job still
// running then is let go, to delete itself when it ends, as deleting it
// before would leave the store's answer nowhere to go.
template<typename Job>
QCoro::Task<std::optional<SecretStatus>> finish(JobPointer<Job> &job, std::chrono::milliseconds patience)
{
    job->setAutoDelete(false);
    job->start();
    const auto finished = co_await qCoro(static_cast<QKeychain::Job *>(job.get()), &QKeychain::Job::finished, patience);
    if (!finished) {
        job.release()->setAutoDelete(true);
        co_return std::nullopt;
    }
    co_return statusOf(*job);
}

// A locked Secret Service answers a search with nothing, as if the feed had
// no secret, when the user does not unlock it; and takes a deletion without
// deleting. Its default collection says which it is. A store of another
// kind has no such collection and counts as unlocked.
QCoro::Task<bool> isLocked()
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets/aliases/default"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    const QDBusMessage reply = co_await QDBusConnection::sessionBus().asyncCall(get);
    co_return reply.type() == QDBusMessage::ReplyMessage
        && reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
}

}

SecretStore::SecretStore(QString service)
    : m_service(std::move(service))
{
}

SecretStore &SecretStore::shared()
{
    static SecretStore store(QString::fromUtf8(ProjectAddresses::applicationId));
    return store;
}

QCoro::Task<SecretRead> SecretStore::read(qint64 feedId, std::chrono::milliseconds patience)
{
    JobPointer<QKeychain::ReadPasswordJob> job(new QKeychain::ReadPasswordJob(m_service));
    job->setKey(keyOf(feedId));
    const std::optional<SecretStatus> status = co_await finish(job, patience);
    if (!status)
        co_return SecretRead{SecretStatus::locked};
    if (*status == SecretStatus::missing && co_await isLocked())
        co_return SecretRead{SecretStatus::locked};
    if (*status != SecretStatus::done)
        co_return SecretRead{*status};
    const std::optional<FeedSecret> secret = FeedSecret::fromBytes(job->binaryData());
    if (!secret)
        co_return SecretRead{SecretStatus::missing};
    co_return SecretRead{SecretStatus::done, *secret};
}

QCoro::Task<SecretStatus> SecretStore::write(qint64 feedId, FeedSecret secret)
{
    JobPointer<QKeychain::WritePasswordJob> job(new QKeychain::WritePasswordJob(m_service));
    job->setKey(keyOf(feedId));
    job->setBinaryData(secret.toBytes());
    co_return (co_await finish(job, untilAnswered)).value_or(SecretStatus::locked);
}

QCoro::Task<SecretStatus> SecretStore::remove(qint64 feedId)
{
    // Reading first asks the user to unlock a locked store, where a
    // deletion would not.
    const SecretRead stored = co_await read(feedId);
    if (stored.status != SecretStatus::done)
        co_return stored.status == SecretStatus::missing ? SecretStatus::done : stored.status;
    JobPointer<QKeychain::DeletePasswordJob> job(new QKeychain::DeletePasswordJob(m_service));
    job->setKey(keyOf(feedId));
    const SecretStatus status = (co_await finish(job, untilAnswered)).value_or(SecretStatus::locked);
    co_return status == SecretStatus::missing ? SecretStatus::done : status;
}

QCoro::Task<SecretStatus> SecretStore::forget(QList<qint64> feedIds)
{
    for (qsizetype i = 0; i < feedIds.size(); ++i) {
        const SecretStatus status = co_await remove(feedIds[i]);
        if (status != SecretStatus::done) {
            qCWarning(lcSecrets, "%lld secrets of removed feeds stay in the secret store: it is %s",
                      static_cast<long long>(feedIds.size() - i),
                      status == SecretStatus::locked ? "locked" : "not running");
            co_return status;
        }
    }
    co_return SecretStatus::done;
}
