#include "SourceHit.h"

#include "ItemRecord.h"
#include "Outlets.h"

SourceHit SourceHit::from(const ItemRecord &item)
{
    const QUrl url(item.url, QUrl::StrictMode);
    return {
        .id = item.id.value_or(0),
        .domain = item.publisher.isEmpty() ? Ranking::domain(item.url) : item.publisher,
        .url = url.isValid() && !url.isRelative() ? url : placeholderUrl(),
        .title = item.title,
        .isRead = item.isRead,
    };
}

QUrl SourceHit::placeholderUrl()
{
    return QUrl(QStringLiteral("about:blank"));
}
