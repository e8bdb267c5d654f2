/*
 * Parses JSON Feed bytes into a ParsedFeed: a leading UTF-8 byte-order mark is dropped, the
 * top-level "items" array is walked, and each entry with a "url" becomes an item. An item's
 * summary falls back to "content_text" and its date goes through DateFormats. Entries without a
 * url are skipped, but any non-object entry fails the whole read. A document with no usable item
 * is kept only when its "version" names a JSON Feed version.
 */
#include "JsonFeedReader.h"

#include "DateFormats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace JsonFeedReader {

namespace {

// A string field's value, or nothing when the key is absent or holds a non-string such as a number
// or null; an empty string still counts as present.
std::optional<QString> text(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

} // namespace

std::optional<ParsedFeed> read(QByteArrayView data)
{
    // A byte-order mark is allowed before JSON, but QJsonDocument rejects it.
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    // Bytes that are not a JSON object give an empty object here, so "items" is missing and the
    // check below returns nothing.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(data.data(), data.size()));
    const QJsonValue items = document.object().value(u"items");
    if (!items.isArray())
        return {};
    ParsedFeed feed{.title = text(document.object(), u"title").value_or(QString())};
    for (const QJsonValue element : items.toArray()) {
        // One malformed entry rejects the whole document rather than being skipped.
        if (!element.isObject())
            return {};
        const QJsonObject item = element.toObject();
        // Every entry needs a link and a title; the address stands in for a
        // missing title.
        const QString url = text(item, u"url").value_or(QString());
        if (url.isEmpty())
            continue;
        const QString title = text(item, u"title").value_or(QString());
        std::optional<QString> summary = text(item, u"summary");
        // An empty "summary" string is kept; only a missing or non-string one falls back to
        // "content_text".
        if (!summary)
            summary = text(item, u"content_text");
        const std::optional<QString> date = text(item, u"date_published");
        feed.items.append({
            .title = title.isEmpty() ? url : title,
            .link = url,
            .summary = std::move(summary),
            .published = date ? DateFormats::parse(*date) : std::nullopt,
        });
    }
    const bool saysItIsAFeed = text(document.object(), u"version")
                                   .value_or(QString())
                                   .startsWith(QLatin1String("https://jsonfeed.org/version/"));
    // Example: {"items": []} with no version gives nothing, while the same with a jsonfeed.org
    // version gives a feed with no items.
    if (feed.items.isEmpty() && !saysItIsAFeed)
        return {};
    return feed;
}

}
