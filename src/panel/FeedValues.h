#pragma once

#include "AccessOutcome.h"
#include "SourceAuth.h"
#include "SourceKind.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What the feed views and forms write about a feed: the labels of its kinds
// and of its access, why it fails in plain words, and the address of a
// company's news search.
class FeedValues : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Every kind in declared order and every access choice, as the pickers
    // offer them: { value, label }.
    Q_PROPERTY(QVariantList kinds READ kinds CONSTANT)
    Q_PROPERTY(QVariantList auths READ auths CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QVariantList kinds();
    [[nodiscard]] static QVariantList auths();

    Q_INVOKABLE static QString kindLabel(SourceKinds::SourceKind kind);
    Q_INVOKABLE static QString authLabel(SourceAuths::SourceAuth auth);
    // What the feed forms let through: whether a feed of that access takes
    // a secret, and whether the one typed can go out as it is sent.
    Q_INVOKABLE static bool needsSecret(SourceAuths::SourceAuth auth);
    Q_INVOKABLE static bool isSendable(SourceAuths::SourceAuth auth, const QString &name, const QString &secret);
    // Whether a typed address holds a user name or password, which the
    // forms refuse: credentials belong in the secret store.
    Q_INVOKABLE static bool hasCredentials(const QString &url);
    // Why a feed form's feed or access was not saved, for its bar; empty
    // once it was.
    Q_INVOKABLE static QString accessRefusal(AccessOutcomes::AccessOutcome outcome, const QString &companyName);
    // The last fetch error as the failing-feeds list explains it (empty text
    // for a feed without one), for a feed of that access.
    Q_INVOKABLE static QString reason(const QString &lastError, SourceAuths::SourceAuth auth);
    // The news search the model builds for a company of that name and domain.
    Q_INVOKABLE static QString newsSearchURL(const QString &name, const QString &domain);
};
