#include "FeedValues.h"

#include "FeedAccess.h"
#include "NewsSearch.h"

#include <QUrl>

QVariantList FeedValues::kinds()
{
    QVariantList kinds;
    for (const SourceKind kind : allSourceKinds)
        kinds.append(QVariantMap{{QStringLiteral("value"), static_cast<int>(kind)}, {QStringLiteral("label"), kindLabel(kind)}});
    return kinds;
}

QVariantList FeedValues::auths()
{
    QVariantList auths;
    for (const SourceAuth auth : allSourceAuths)
        auths.append(QVariantMap{{QStringLiteral("value"), static_cast<int>(auth)},
                                 {QStringLiteral("label"), authLabel(auth)}});
    return auths;
}

QString FeedValues::kindLabel(SourceKind kind)
{
    switch (kind) {
    case SourceKind::press:
        return QStringLiteral("Press releases");
    case SourceKind::blog:
        return QStringLiteral("Blog");
    case SourceKind::ir:
        return QStringLiteral("Investor relations");
    case SourceKind::status:
        return QStringLiteral("Status page");
    case SourceKind::googleNews:
        return QStringLiteral("Google News");
    case SourceKind::wire:
        return QStringLiteral("Wire");
    case SourceKind::national:
        return QStringLiteral("National");
    case SourceKind::trade:
        return QStringLiteral("Trade");
    }
    Q_UNREACHABLE();
}

QString FeedValues::authLabel(SourceAuth auth)
{
    switch (auth) {
    case SourceAuth::none:
        return tr("None — open feed");
    case SourceAuth::contactEmail:
        return tr("Contact email");
    case SourceAuth::apiKey:
        return tr("API key");
    case SourceAuth::bearer:
        return tr("Bearer token");
    case SourceAuth::basic:
        return tr("User name and password");
    case SourceAuth::oauth:
        return tr("OAuth app — not supported yet");
    }
    Q_UNREACHABLE();
}

bool FeedValues::needsSecret(SourceAuth auth)
{
    return FeedAccess::needsSecret(auth);
}

bool FeedValues::isSendable(SourceAuth auth, const QString &name, const QString &secret)
{
    return FeedAccess::isSendable(auth, FeedSecret{name, secret});
}

bool FeedValues::hasCredentials(const QString &url)
{
    return !QUrl(url.trimmed()).userInfo().isEmpty();
}

QString FeedValues::accessRefusal(AccessOutcome outcome, const QString &companyName)
{
    switch (outcome) {
    case AccessOutcome::saved:
        return {};
    case AccessOutcome::notSendable:
        return tr("Not saved: the secret cannot be sent as it is");
    case AccessOutcome::alreadyThere:
        return tr("%1 already has this feed").arg(companyName);
    case AccessOutcome::companyFull:
        return tr("Not added: %1 has all the feeds it can keep").arg(companyName);
    case AccessOutcome::notStored:
        return tr("Not saved: the database refused it");
    case AccessOutcome::locked:
        return tr("The login keyring is locked: nothing was saved");
    case AccessOutcome::noSecretStore:
        return tr("No secret store is running: nothing was saved");
    }
    Q_UNREACHABLE();
}

QString FeedValues::reason(const QString &lastError, SourceAuth auth)
{
    // A refusal says what to do about it: give the feed access, or check
    // the access it has.
    if (lastError == u"HTTP 401" || lastError == u"HTTP 403") {
        return auth == SourceAuth::none ? tr("Needs access — add a key, token or password in the feed's settings")
                                        : tr("Access refused — check the key");
    }
    if (lastError.isEmpty())
        return QStringLiteral("Unknown");
    if (lastError == u"unparseable")
        return QStringLiteral("Not a feed — the page loads but has no items in it");
    if (lastError == u"unsupported URL")
        return QStringLiteral("Not a usable address");
    return lastError;
}

QString FeedValues::newsSearchURL(const QString &name, const QString &domain)
{
    return Discovery::googleNewsURL(name, domain);
}
