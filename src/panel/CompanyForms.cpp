#include "CompanyForms.h"

#include "DomainName.h"
#include "TileColours.h"

namespace {

QString counted(int count, const QString &singular, const QString &plural)
{
    return QString::number(count) + u' ' + (count == 1 ? singular : plural);
}

QString needsFullDomain()
{
    return CompanyForms::tr("Needs a full domain, such as example.com");
}

}

QList<QColor> CompanyForms::tints()
{
    return {TileColours::all.cbegin(), TileColours::all.cend()};
}

bool CompanyForms::isValidDomain(const QString &typed)
{
    return Discovery::isValidDomain(Discovery::normalize(typed));
}

QString CompanyForms::domainNote(const QString &typed, const QString &discoveryNote)
{
    if (!typed.isEmpty() && !isValidDomain(typed))
        return needsFullDomain();
    return discoveryNote;
}

QString CompanyForms::refusalNote(AddOutcome outcome)
{
    switch (outcome) {
    case AddOutcome::added:
        return {};
    case AddOutcome::notADomain:
        return needsFullDomain();
    case AddOutcome::notStored:
        return tr("Could not be stored: the database refused it. Nothing was added.");
    }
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
