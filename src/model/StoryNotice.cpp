/*
 * Turns the companies, as reloaded after a scan, into desktop notices. Each company read before
 * the scan whose level has a threshold gives its new stories at or above that threshold. They come
 * as one notice each, or as one gathered notice of three headlines when there are more than three.
 */
#include "StoryNotice.h"

namespace StoryNotices {

namespace {

// More stories than this from one company for one scan make one notice.
constexpr qsizetype mostToldApart = 3;
constexpr qint64 freshMinutes = 24 * 60;

QString outletCount(const Story &story)
{
    QSet<QString> outlets;
    for (const SourceHit &hit : story.sources)
        outlets.insert(hit.domain);
    // A story with no sources still reads "1 outlet"; two distinct domains give "2 outlets".
    const qsizetype count = std::max<qsizetype>(outlets.size(), 1);
    return QString::number(count) + (count == 1 ? QStringLiteral(" outlet") : QStringLiteral(" outlets"));
}

} // namespace

QList<StoryNotice> after(const QList<Company> &companies, const Scan &scan)
{
    QList<StoryNotice> notices;
    // A first scan of a new database would tell of everything at once.
    if (scan.lastItemIdBefore == 0)
        return notices;
    for (const Company &company : companies) {
        // A company with no stored level counts as high; a level with no threshold is skipped.
        const std::optional<Severity> gravest = NotifyLevels::threshold(scan.levels.value(company.id, NotifyLevel::high));
        if (!gravest || !scan.readBefore.contains(company.id))
            continue;
        QList<Story> told;
        for (const Story &story : company.stories) {
            // sources.first() is the newest item, so an id above the last one stored before the
            // scan marks the story as this scan's.
            const bool isNew = !story.sources.isEmpty() && story.sources.first().id > scan.lastItemIdBefore
                && story.ageMinutes < freshMinutes;
            // Grades order from the gravest.
            if (isNew && story.severity <= *gravest)
                told.append(story);
        }
        if (told.size() > mostToldApart) {
            QStringList headlines;
            for (const Story &story : told.first(mostToldApart))
                headlines.append(story.title);
            notices.append({QString::number(told.size()) + QStringLiteral(" new stories for ") + company.name,
                            headlines.join(u'\n'), std::nullopt});
            continue;
        }
        for (const Story &story : told)
            notices.append({company.name, story.title + QStringLiteral(" — ") + outletCount(story), story});
    }
    return notices;
}

}
