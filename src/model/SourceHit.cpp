/*
 * Makes a story's source-line value from a stored item and parses its address into a link when
 * asked.
 */
#include "SourceHit.h"

#include "ItemRecord.h"
#include "Outlets.h"

SourceHit SourceHit::from(const ItemRecord &item)
{
    return {
        .id = item.id.value_or(0),
        .domain = item.publisher.isEmpty() ? Ranking::domain(item.url) : item.publisher,
        .address = item.url,
        .title = item.title,
        .isRead = item.isRead,
    };
}

QUrl SourceHit::url() const
{
    const QUrl parsed(address, QUrl::StrictMode);
    // Strict parsing rejects loose addresses, and a relative one such as "/news/1" also gets the
    // placeholder.
    return parsed.isValid() && !parsed.isRelative() ? parsed : placeholderUrl();
}

QUrl SourceHit::placeholderUrl()
{
    return QUrl(QStringLiteral("about:blank"));
}
