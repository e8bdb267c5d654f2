#include "FeedValues.h"

#include "NewsSearch.h"
#include "SourceAuth.h"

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
                                 {QStringLiteral("label"), SourceAuths::toText(auth)}});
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

QString FeedValues::reason(const QString &lastError)
{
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
