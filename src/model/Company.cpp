#include "Company.h"

#include "Age.h"

#include <algorithm>

Company Company::build(const CompanyRecord &company, const QList<SourceRecord> &sources, const CompanyItems &items,
                       const QList<qsizetype> &shown, int feedsReading, const QDateTime &now)
{
    Company built{
        .id = company.id.value_or(0),
        .name = company.name,
        .domain = company.domain,
        .tint = colour(company.tint),
        .logoPath = company.logoPath,
        .feedsReading = feedsReading,
    };

    const QList<QList<qsizetype>> clusters = items.stories(shown);
    built.stories.reserve(clusters.size());
    for (const QList<qsizetype> &cluster : clusters)
        built.stories.append(Story::from(built.id, items, cluster, now));
    std::ranges::stable_sort(built.stories, [](const Story &a, const Story &b) {
        return a.severity != b.severity ? a.severity < b.severity : a.ageMinutes < b.ageMinutes;
    });
    if (!built.stories.isEmpty())
        built.severity = built.stories.first().severity;

    const auto latest
        = std::ranges::max_element(shown, {}, [&](qsizetype position) { return items.at(position).publishedMsecs; });
    if (latest != shown.end())
        built.lastUpdatedMinutes = Age::minutesSince(items.at(*latest).record.publishedAt, now);

    for (const SourceRecord &source : sources) {
        built.feedCount += source.enabled ? 1 : 0;
        built.failingFeeds += source.failureCount >= 1 ? 1 : 0;
    }
    return built;
}

QColor Company::colour(int tint)
{
    return QColor::fromRgb(static_cast<QRgb>(tint) & 0xFFFFFFu);
}
