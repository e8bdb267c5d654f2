#include "CompanyForms.h"

#include "DomainName.h"
#include "TileColours.h"

namespace {

QString counted(int count, const QString &singular, const QString &plural)
{
    return QString::number(count) + u' ' + (count == 1 ? singular : plural);
}

}

QList<QColor> CompanyForms::tints()
{
    return {TileColours::all.cbegin(), TileColours::all.cend()};
}

bool CompanyForms::isValidDomain(const QString &typed)
{
    return Discovery::isValidDomain(typed);
}

QString CompanyForms::domainNote(const QString &typed, const QString &discoveryNote)
{
    if (!discoveryNote.isEmpty())
        return discoveryNote;
    if (!typed.isEmpty() && !isValidDomain(typed))
        return QStringLiteral("Needs a full domain, such as example.com");
    return {};
}

QString CompanyForms::discoverySummary(int feedCount, int linkCount)
{
    if (feedCount < 2 && linkCount == 0)
        return QStringLiteral("Found nothing but a news search — the site declares no feeds.");
    return QStringLiteral("Found ") + counted(feedCount, QStringLiteral("feed"), QStringLiteral("feeds")) + QStringLiteral(" and ")
        + counted(linkCount, QStringLiteral("link"), QStringLiteral("links")) + u'.';
}

QString CompanyForms::removalWarning(const QString &name, int feedCount, int itemCount)
{
    return QStringLiteral("Remove ") + name + QStringLiteral(", its ") + counted(feedCount, QStringLiteral("feed"), QStringLiteral("feeds"))
        + QStringLiteral(" and ") + counted(itemCount, QStringLiteral("stored item"), QStringLiteral("stored items")) + u'?';
}

bool CompanyForms::sameTint(const QColor &a, const QColor &b)
{
    return TileColours::stored(a) == TileColours::stored(b);
}
