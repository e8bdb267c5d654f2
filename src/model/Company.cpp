/*
 * Turns a stored company row, its feeds and its clustered items into the Company value the list
 * draws. storiesOf makes one Story per cluster of the shown item positions. build gives each story
 * its age, orders the stories, takes the first story's severity, takes the newest lead's age, and
 * counts enabled and failing feeds.
 */
#include "Company.h"

#include "Age.h"

#include <algorithm>

QList<Story> Company::storiesOf(qint64 companyId, const CompanyItems &items, const QList<qsizetype> &shown)
{
    const QList<QList<qsizetype>> clusters = items.stories(shown);
    QList<Story> stories;
    stories.reserve(clusters.size());
    for (const QList<qsizetype> &cluster : clusters)
        stories.append(Story::from(companyId, items, cluster));
    return stories;
}

Company Company::build(const CompanyRecord &company, const QList<SourceRecord> &sources, const QList<Story> &stories,
                       int feedsReading, const QDateTime &now)
{
    Company built{
        .id = company.id.value_or(0),
        .name = company.name,
        .domain = company.domain,
        .tint = colour(company.tint),
        .logoPath = company.logoPath,
        .feedsReading = feedsReading,
    };

    built.stories.reserve(stories.size());
    for (const Story &story : stories)
        built.stories.append(story.aged(now));
    // Stable sort: ascending severity, then ascending age, and ties keep cluster order; two
    // stories of equal severity aged 5 and 30 minutes come out 5 first.
    std::ranges::stable_sort(built.stories, [](const Story &a, const Story &b) {
        return a.severity != b.severity ? a.severity < b.severity : a.ageMinutes < b.ageMinutes;
    });
    if (!built.stories.isEmpty())
        built.severity = built.stories.first().severity;

    // Each story is led by its newest item.
    const auto latest = std::ranges::max_element(stories, {}, &Story::leadPublishedAt);
    if (latest != stories.end())
        built.lastUpdatedMinutes = Age::minutesSince(latest->leadPublishedAt, now);

    for (const SourceRecord &source : sources) {
        built.feedCount += source.enabled ? 1 : 0;
        // The count of failing feeds ignores enabled, so a switched-off feed with 2 failures
        // counts here but not in feedCount.
        built.failingFeeds += source.failureCount >= 1 ? 1 : 0;
    }
    return built;
}

QColor Company::colour(int tint)
{
    // The mask keeps only the low 24 bits; a stored -1 (0xFFFFFFFF) gives opaque white 0xFFFFFF.
    return QColor::fromRgb(static_cast<QRgb>(tint) & 0xFFFFFFu);
}
