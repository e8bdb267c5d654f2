#pragma once

#include "HttpHeaders.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

// A link a response declares in a Link header field: a target and its
// parameters (rel, type, title, …), as the web-linking format writes them:
// <https://example.com/feed.xml>; rel="alternate"; type="application/rss+xml"
struct HttpLink {
    QString target; // as written between the angle brackets
    QList<std::pair<QString, QString>> parameters; // names lower-cased, in order

    // The first value of a parameter; later repeats are ignored.
    [[nodiscard]] std::optional<QString> parameter(QStringView name) const;

    friend bool operator==(const HttpLink &, const HttpLink &) = default;
};

// Every link of every Link field, in order. A malformed link is skipped;
// the links after it are still read.
QList<HttpLink> linksIn(const HttpHeaders &headers);
