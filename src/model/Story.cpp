/*
 * Builds a story from a cluster of a company's items. from() does the work once: it sorts the
 * members newest first and folds their grades, read marks and outlets. aged() copies the result
 * and sets only the age.
 */
#include "Story.h"

#include "Age.h"
#include "Outlets.h"

#include <QSet>

#include <algorithm>

Story Story::from(qint64 companyId, const CompanyItems &items, QList<qsizetype> members)
{
    // The sort is stable, so members published in the same millisecond keep their given order.
    std::ranges::stable_sort(members, std::greater<>(),
                             [&](qsizetype member) { return items.at(member).publishedMsecs; });

    Story story;
    // Seeded with none and true, so min and && fold in each member. An empty cluster returns with
    // these seeds and no id.
    story.severity = Severity::none;
    story.isRead = true;
    QSet<QString> outlets;
    for (const qsizetype member : std::as_const(members)) {
        const CompanyItems::Entry &entry = items.at(member);
        const ItemRecord &item = entry.record;
        const SourceHit &hit = entry.shown->hit;
        // An unknown grade counts as routine, so a story is never ungraded.
        story.severity = std::min(story.severity, severityFromText(item.severity).value_or(Severity::routine));
        story.sources.append(hit);
        if (!hit.domain.isEmpty())
            outlets.insert(hit.domain);
        if (item.id)
            story.itemIDs.append(*item.id);
        story.isRead = story.isRead && item.isRead;
    }
    if (members.isEmpty())
        return story;

    const ItemRecord &lead = items.at(members.first()).record;
    story.id = QString::number(companyId) + u'-' + lead.clusterKey + u'-' + QString::number(lead.id.value_or(0));
    story.title = lead.title;
    story.leadPublishedAt = lead.publishedAt;
    story.meta = Ranking::shortName(story.sources.first().domain);
    // outlets holds distinct non-empty domains, the lead's included, so three of them make
    // "reuters" into "reuters +2".
    if (outlets.size() >= 2)
        story.meta += QStringLiteral(" +") + QString::number(outlets.size() - 1);
    return story;
}

Story Story::aged(const QDateTime &now) const
{
    Story story = *this;
    if (!story.sources.isEmpty())
        story.ageMinutes = Age::minutesSince(leadPublishedAt, now);
    return story;
}
