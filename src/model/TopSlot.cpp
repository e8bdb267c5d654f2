/*
 * Picks the top stories for three reaches, in order: a week, a day and an hour. Each reach takes
 * the best story no older than the reach and not already taken by a wider reach, so the lines show
 * different stories. A reach with none left gets a quiet line naming the company with the newest
 * story.
 */
#include "TopSlot.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace {

struct Reach {
    const char16_t *label;
    qint64 minutes;
};

// Widest first: the week picks before the day, so a grave story from this hour may land on the 7d
// line, and the 1h line then shows the next best.
constexpr Reach reaches[] = {{u"7d", 10080}, {u"24h", 1440}, {u"1h", 60}};

struct Pair {
    const Company *company;
    const Story *story;
};

// Graver first, then carried by more outlets' items, then newer.
bool isBetter(const Story &a, const Story &b)
{
    if (a.severity != b.severity)
        return a.severity < b.severity;
    if (a.sources.size() != b.sources.size())
        return a.sources.size() > b.sources.size();
    return a.ageMinutes < b.ageMinutes;
}

int outletsBeyondTheLead(const Story &story)
{
    QSet<QString> domains;
    for (const SourceHit &hit : story.sources)
        domains.insert(hit.domain);
    // Distinct domains less the lead's; a story whose items all come from one outlet gives 0.
    return std::max(0, int(domains.size()) - 1);
}

QString newestCompany(const QList<Pair> &pairs)
{
    const Pair *newest = nullptr;
    for (const Pair &pair : pairs) {
        if (!newest || pair.story->ageMinutes < newest->story->ageMinutes)
            newest = &pair;
    }
    // Empty when no company has a story.
    return newest ? newest->company->name : QString();
}

}

QList<TopSlot> TopSlot::build(const QList<Company> &companies, const QDateTime &lastScan)
{
    QList<Pair> pairs;
    for (const Company &company : companies) {
        for (const Story &story : company.stories)
            pairs.append({&company, &story});
    }

    QSet<QString> taken;
    QList<TopSlot> lines;
    for (const Reach &reach : reaches) {
        const QString label = QString::fromUtf16(reach.label);
        std::optional<Pair> best;
        for (const Pair &pair : pairs) {
            // An age equal to the reach still counts: a story 60 minutes old fits the 1h line.
            if (pair.story->ageMinutes > reach.minutes || taken.contains(pair.story->id))
                continue;
            if (!best || isBetter(*pair.story, *best->story))
                best = pair;
        }
        if (!best) {
            lines.append({.id = label, .companyName = newestCompany(pairs), .lastScan = lastScan, .isQuiet = true});
            continue;
        }
        const Story &story = *best->story;
        taken.insert(story.id);
        lines.append({
            .id = label,
            .severity = story.severity,
            .title = story.title,
            .source = story.sources.isEmpty() ? QString() : story.sources.first().domain,
            .otherOutlets = outletsBeyondTheLead(story),
            .ageMinutes = story.ageMinutes,
            .companyName = best->company->name,
            .url = story.sources.isEmpty() ? QUrl() : story.sources.first().url(),
        });
    }
    return lines;
}
