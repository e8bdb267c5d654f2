/*
 * Finds the feeds a page declares, either in HTML link tags or in HTTP Link headers. Both sources
 * pass through feedOf, so the same rules produce the same DeclaredFeed. The declared overloads
 * then resolve each href against the page's address, classify it with kind and cap the list at
 * maxCandidates.
 */
#include "FeedDeclarations.h"

#include "Addresses.h"
#include "DiscoveryLog.h"
#include "LinkHeader.h"
#include "Markup.h"

namespace Discovery {

namespace {

// Matching is by substring after lowercasing, so "application/rss+xml", "application/atom+xml" and
// "application/feed+json" all count as feed types.
bool isFeedType(const QString &type)
{
    const QString lowered = type.toLower();
    return lowered.contains(u"rss") || lowered.contains(u"atom") || lowered.contains(u"feed+json")
        || lowered.contains(u"json+feed");
}

// A declaration, from markup or a Link header, that names a feed of this
// page: an alternate of a feed type, not a translation, not a comment feed.
std::optional<DeclaredFeed> feedOf(bool isAlternate, const std::optional<QString> &hreflang,
                                   const std::optional<QString> &type, const std::optional<QString> &href,
                                   const std::optional<QString> &title)
{
    // Any hreflang parameter, even an empty one, marks a translation and drops the declaration.
    if (!isAlternate || hreflang || !type || !isFeedType(*type) || !href
        || href->contains(u"/comments/feed", Qt::CaseInsensitive))
        return std::nullopt;
    return DeclaredFeed{*href, title && !title->isEmpty() ? *title : QStringLiteral("Feed")};
}

// The declared feeds made absolute and classified, up to maxCandidates.
QList<FoundFeed> found(const QList<DeclaredFeed> &declared, const QUrl &base)
{
    QList<FoundFeed> feeds;
    qsizetype read = 0;
    // read counts the declarations looked at, and feeds counts those kept. An href that absolutize
    // rejects is read but fills no slot, so the cap applies to kept feeds. With 55 declared and 3
    // bad among the first 53, the loop stops at read 53 with 50 feeds and logs 2 dropped.
    for (; read < declared.size() && feeds.size() < maxCandidates; ++read) {
        const DeclaredFeed &feed = declared[read];
        if (const auto url = absolutize(feed.href, base))
            feeds.append({kind(*url, feed.title), *url, feed.title});
    }
    if (read < declared.size())
        qCInfo(lcDiscovery, "%s declares %lld more feeds than the %lld tried; they are dropped",
               qUtf8Printable(base.toDisplayString()), static_cast<long long>(declared.size() - read),
               static_cast<long long>(maxCandidates));
    return feeds;
}

}

QList<DeclaredFeed> declaredFeeds(QStringView html)
{
    QList<DeclaredFeed> feeds;
    for (const Tag &tag : startTags(html, u"link")) {
        const bool isAlternate = tag.valueStartsWith(u"rel", u"alternate");
        if (auto feed = feedOf(isAlternate, tag.value(u"hreflang"), tag.value(u"type"), tag.value(u"href"),
                               tag.value(u"title")))
            feeds.append(std::move(*feed));
    }
    return feeds;
}

QList<DeclaredFeed> declaredFeeds(const HttpHeaders &headers)
{
    QList<DeclaredFeed> feeds;
    for (const HttpLink &link : linksIn(headers)) {
        const auto rel = link.parameter(u"rel");
        // rel may hold several space-separated tokens, and "alternate" must be one whole token, in
        // any case.
        const bool isAlternate
            = rel && rel->split(u' ', Qt::SkipEmptyParts).contains(QStringLiteral("alternate"), Qt::CaseInsensitive);
        if (auto feed = feedOf(isAlternate, link.parameter(u"hreflang"), link.parameter(u"type"), link.target,
                               link.parameter(u"title")))
            feeds.append(std::move(*feed));
    }
    return feeds;
}

QList<FoundFeed> declared(QStringView html, const QUrl &base)
{
    return found(declaredFeeds(html), base);
}

QList<FoundFeed> declared(const HttpHeaders &headers, const QUrl &base)
{
    return found(declaredFeeds(headers), base);
}

SourceKind kind(QStringView url, QStringView title)
{
    const QString text = (url + u' ' + title).toLower();
    if (text.contains(u"blog"))
        return SourceKind::blog;
    if (text.contains(u"investor") || text.contains(u"/ir"))
        return SourceKind::ir;
    if (text.contains(u"status"))
        return SourceKind::status;
    return SourceKind::press;
}

}
