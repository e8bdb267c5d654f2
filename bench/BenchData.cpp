/*
 * Builds the benchmark load company by company: each gets one press feed, then a batch of
 * generated items tied to that feed, inserted in one call. The ids are returned in creation order.
 */
#include "BenchData.h"

#include <QDateTime>

#include <array>

QList<qint64> fillBenchCompanies(Store &store, int companyCount, int itemsPerCompany)
{
    const std::array outlets{QStringLiteral("reuters.com"), QStringLiteral("bloomberg.com"), QStringLiteral("wsj.com"),
                             QStringLiteral("ft.com"),      QStringLiteral("cnbc.com"),      QStringLiteral("techcrunch.com"),
                             QStringLiteral("forbes.com"),  QStringLiteral("learned.example")};
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<qint64> companyIds;
    for (int c = 0; c < companyCount; ++c) {
        const QString name = QStringLiteral("Company%1").arg(c);
        const qint64 id = *store.addCompany(name, name.toLower() + QStringLiteral(".com"), 0, {}, 60, QStringLiteral("high")).id;
        store.addSource(id, SourceKind::press, QStringLiteral("https://%1.com/feed").arg(name.toLower()), {});
        companyIds.append(id);
        // Takes the first of the company's sources, which is the feed just added as long as the
        // company has no other source.
        const qint64 sourceId = *store.sources(id).first().id;
        QList<ItemRecord> items;
        items.reserve(itemsPerCompany);
        for (int i = 0; i < itemsPerCompany; ++i) {
            // Three consecutive items share a story, so titles and cluster keys repeat in threes:
            // items 0 to 2 are story 0, and items 3 to 5 are story 1.
            const int story = i / 3;
            // Outlets cycle by index modulo 8, so item 9 goes to bloomberg.com. Each item is 500
            // seconds older than the one before, which makes item 4999 about 29 days old. The
            // index in the URL keeps every URL distinct.
            items.append({.sourceId = sourceId, .companyId = id,
                          .url = QStringLiteral("https://%1/%2/%3").arg(outlets[std::size_t(i) % outlets.size()], name).arg(i),
                          .title = QStringLiteral("%1 event %2 draws notice from analysts and customers").arg(name).arg(story),
                          .publishedAt = now.addSecs(-qint64(i) * 500), .discoveredAt = now,
                          .clusterKey = QStringLiteral("%1|event|%2").arg(name).arg(story),
                          .severity = QStringLiteral("routine"),
                          .publisher = outlets[std::size_t(i) % outlets.size()]});
        }
        store.insert(items);
    }
    return companyIds;
}
