#pragma once

#include "TestHttpMessages.h"

#include <QList>
#include <QString>

// Feeds whose servers try to exhaust a scanner's memory, and the error each
// one ends with, followed by two ordinary feeds that carry the same item.
// The first five fill the scanner's first batch: three bodies without end on
// three hosts (so that spacing per host does not queue them), a 100 MB body
// and a compression bomb.
struct HostileFeed {
    QByteArray host; // served at https://<host>/feed
    TestHttpReply reply;
    QString outcome; // how the recorded error begins; empty for success

    [[nodiscard]] QString url() const { return QStringLiteral("https://") + QString::fromLatin1(host) + u"/feed"; }
};

inline QList<HostileFeed> hostileBatch()
{
    const QByteArray ordinary = "<rss><channel><item><title>Acme ships</title><link>https://acme.com/a</link></item>"
                                "</channel></rss>";
    return {
        {"one.example", TestHttpReply::endless(), QStringLiteral("response too large")},
        {"two.example", TestHttpReply::endless(), QStringLiteral("response too large")},
        {"three.example", TestHttpReply::endless(), QStringLiteral("response too large")},
        {"huge.example", TestHttpReply::endless(100'000'000), QStringLiteral("response too large")},
        {"bomb.example", TestHttpReply::compressionBomb(qsizetype(100) << 20), QStringLiteral("Decompression failed")},
        {"acme.com", TestHttpReply::text(ordinary), {}},
        {"news.example", TestHttpReply::text(ordinary), {}},
    };
}
