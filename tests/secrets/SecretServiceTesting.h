/*
 * Lets tests call the asynchronous SecretStore as plain calls, print SecretStatus in gtest output,
 * and lock the Secret Service's default collection to reach the locked state.
 */
#pragma once

#include "SecretStore.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QStringList>

#include <ostream>

// gtest picks this overload to name a SecretStatus in failure output; names is indexed by the
// enum's value, so it must list the enumerators in declared order from zero.
inline void PrintTo(SecretStatus status, std::ostream *out)
{
    constexpr const char *names[] = {"done", "missing", "locked", "unavailable"};
    *out << names[static_cast<int>(status)];
}

// Waits for the secret store's answers, as a test may.
inline SecretRead readSecret(SecretStore &store, qint64 feedId)
{
    // QCoro::waitFor runs an event loop until the task ends and returns its result, so queued
    // events are still processed meanwhile.
    return QCoro::waitFor(store.read(feedId));
}

inline SecretStatus writeSecret(SecretStore &store, qint64 feedId, const FeedSecret &secret)
{
    return QCoro::waitFor(store.write(feedId, secret));
}

inline SecretStatus removeSecret(SecretStore &store, qint64 feedId)
{
    return QCoro::waitFor(store.remove(feedId));
}

// Locks the session's login keyring, as the desktop does when the screen
// locks. On the tests' bus no prompt can unlock it again.
inline QString lockSecretService()
{
    const QString service = QStringLiteral("org.freedesktop.secrets");
    const QString path = QStringLiteral("/org/freedesktop/secrets");
    const QString interface = QStringLiteral("org.freedesktop.Secret.Service");
    // ReadAlias answers with the object path of the collection behind the default alias, and Lock
    // takes a list of such paths; an empty string means both calls succeeded, otherwise the
    // failing call's error text is returned.
    QDBusMessage alias = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("ReadAlias"));
    alias << QStringLiteral("default");
    const QDBusMessage collection = QDBusConnection::sessionBus().call(alias);
    if (collection.type() != QDBusMessage::ReplyMessage)
        return collection.errorMessage();
    QDBusMessage lock = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Lock"));
    lock << QVariant::fromValue(QList<QDBusObjectPath>{collection.arguments().value(0).value<QDBusObjectPath>()});
    const QDBusMessage locked = QDBusConnection::sessionBus().call(lock);
    return locked.type() == QDBusMessage::ReplyMessage ? QString() : locked.errorMessage();
}
