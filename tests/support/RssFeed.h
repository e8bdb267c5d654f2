#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include <string_view>

// RSS 2.0 documents for the tests: around raw item markup, for the parser's
// odd cases, or made from plain entries, for scans and discovery.
namespace RssFeed {

// A date as RSS writes it.
inline QString date(const QDateTime &when)
{
    return QLocale::c().toString(when.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
}

struct Entry {
    QString title;
    QString link;
    QString published = QStringLiteral("Tue, 05 Mar 2024 14:30:00 GMT");
    QString source; // "name|url" of a news-search entry's outlet
};

// A document around the given item markup, after the channel's own.
inline QByteArray around(std::string_view items, std::string_view channel = "<title>Acme news</title>")
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>")
        + QByteArray(channel.data(), static_cast<qsizetype>(channel.size()))
        + QByteArray(items.data(), static_cast<qsizetype>(items.size())) + "</channel></rss>";
}

// A document of the entries, escaped as a feed would be.
inline QByteArray of(const QList<Entry> &entries, const QString &channelTitle = QStringLiteral("Feed"))
{
    QString items;
    for (const Entry &entry : entries) {
        items += QStringLiteral("<item><title>") + entry.title.toHtmlEscaped() + QStringLiteral("</title><link>")
            + entry.link.toHtmlEscaped() + QStringLiteral("</link><pubDate>") + entry.published
            + QStringLiteral("</pubDate>");
        if (!entry.source.isEmpty()) {
            const QStringList parts = entry.source.split(u'|');
            items += QStringLiteral("<source url=\"") + parts.value(1).toHtmlEscaped() + QStringLiteral("\">")
                + parts.value(0).toHtmlEscaped() + QStringLiteral("</source>");
        }
        items += QStringLiteral("</item>");
    }
    const QByteArray channel = "<title>" + channelTitle.toHtmlEscaped().toUtf8() + "</title>";
    return around(items.toUtf8().toStdString(), channel.toStdString());
}

}
