#pragma once

#include "HttpHeaders.h"
#include "SourceKind.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

// The feeds a page declares in its head, or its answer in Link headers.
namespace Discovery {

// A feed as the page declares it.
struct DeclaredFeed {
    QString href; // as written
    QString title;

    friend bool operator==(const DeclaredFeed &, const DeclaredFeed &) = default;
};

// A feed found for a company: declared, guessed or the news search.
struct FoundFeed {
    SourceKind kind = SourceKind::press;
    QString url; // absolute http(s)
    QString title;

    friend bool operator==(const FoundFeed &, const FoundFeed &) = default;
};

// The RSS, Atom and JSON feeds the page's alternate links declare, in
// document order: translations (hreflang) and comment feeds left out,
// "Feed" the title of an untitled one.
QList<DeclaredFeed> declaredFeeds(QStringView html);

// The same feeds declared in an answer's Link headers, in the order written:
// <https://acme.example/feed.xml>; rel="alternate"; type="application/rss+xml"
QList<DeclaredFeed> declaredFeeds(const HttpHeaders &headers);

// A page, or its answer's Link headers, may declare any number of feeds, and
// proving each costs a request: only the first ones are candidates.
inline constexpr qsizetype maxCandidates = 50;

// The declared feeds made absolute against the page's final address and
// classified; at most maxCandidates of them, the rest dropped and logged.
QList<FoundFeed> declared(QStringView html, const QUrl &base);
QList<FoundFeed> declared(const HttpHeaders &headers, const QUrl &base);

// What a feed is about, judged from its address and title.
SourceKind kind(QStringView url, QStringView title);

}
