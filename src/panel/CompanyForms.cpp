/*
 * Statics the company forms call from QML: domain checks go through Discovery's normalisation,
 * counts become plural-aware translated phrases, and colours come from TileColours.
 */
#include "CompanyForms.h"

#include "DomainName.h"
#include "TileColours.h"

namespace {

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
    // An empty field shows the discovery note, not the hint, so a fresh form is not marked wrong.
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
    // Reached only by a value outside the enum, which gets no note.
    return {};
}

QString CompanyForms::discoverySummary(int feedCount, int linkCount)
{
    // Fewer than two feeds with no links counts as nothing found: (1, 0) gives the nothing
    // sentence, (3, 1) gives "Found 3 feeds and 1 link."
    if (feedCount < 2 && linkCount == 0)
        return tr("Found nothing but a news search — the site declares no feeds.");
    //: "Found 2 feeds and 1 link."
    return tr("Found %1 and %2.").arg(tr("%n feed(s)", nullptr, feedCount), tr("%n link(s)", nullptr, linkCount));
}

QString CompanyForms::removalWarning(const QString &name, int feedCount, int itemCount)
{
    //: "Remove Acme, its 2 feeds and 40 stored items?"
    return tr("Remove %1, its %2 and %3?")
        .arg(name, tr("%n feed(s)", nullptr, feedCount), tr("%n stored item(s)", nullptr, itemCount));
}

bool CompanyForms::sameTint(const QColor &a, const QColor &b)
{
    return TileColours::stored(a) == TileColours::stored(b);
}
