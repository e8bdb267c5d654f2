#pragma once

#include "Store.h"
#include "TestHttpServer.h"

#include <QByteArray>
#include <QString>

// Companies siteN.example, N from 1, each with one feed on a host of its own,
// all served by one loopback server. Every feed holds the same number of
// items, each titled with its host and number and with a summary.
struct ManyFeeds {
    int feedCount;
    int itemsPerFeed;
    TestHttpServer server;

    ManyFeeds(int feeds, int items)
        : feedCount(feeds)
        , itemsPerFeed(items)
    {
        server.setFallback([items](const TestHttpRequest &request) {
            return TestHttpReply::text(feedFor(request.host, items));
        });
    }

    static QString host(int n) { return QStringLiteral("site%1.example").arg(n); }

    static QByteArray feedFor(const QByteArray &host, int items)
    {
        QByteArray xml = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>" + host + "</title>";
        for (int i = 0; i < items; ++i) {
            const QByteArray n = QByteArray::number(i);
            xml += "<item><title>" + host + " announces result number " + n + " for the quarter</title><link>https://"
                + host + "/news/" + n + "</link><description>Details of announcement " + n
                + ".</description><pubDate>Tue, 05 Mar 2024 14:30:00 GMT</pubDate></item>";
        }
        return xml + "</channel></rss>";
    }

    // Adds the companies with their feeds.
    void addTo(Store &store) const
    {
        for (int n = 1; n <= feedCount; ++n) {
            const qint64 id = *store.addCompany(host(n), host(n), 0, {}, 60, "high").id;
            store.addSource(id, SourceKind::press, "https://" + host(n) + "/feed.xml", {});
        }
    }
};
