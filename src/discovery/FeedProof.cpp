/*
 * Decides whether an address serves a feed and proves lists of candidates concurrently. prove
 * starts up to maxProofsInFlight workers. Each worker pulls the next index from a shared counter,
 * so candidates are handed out in list order but proved feeds are appended in the order their
 * checks finish. isFeed reads at most proofBodyLimit bytes and parses them. probe builds https
 * guesses from the fixed path list and proves them the same way.
 */
#include "FeedProof.h"

#include "FeedParser.h"
#include "PageFetching.h"

#include <algorithm>
#include <vector>

namespace Discovery {

namespace {

// Shorter answers are placeholders, never feeds.
constexpr qsizetype shortestFeed = 65;

// Proves the candidates from next on, one at a time, taking each in turn
// with the other provers that share next; appends the feeds to proved. All
// three outlive the provers.
QCoro::Task<> proveInTurn(const QList<FoundFeed> &candidates, qsizetype &next, QList<FoundFeed> &proved,
                          QDeadlineTimer deadline)
{
    while (next < candidates.size()) {
        // The index is taken and advanced before the await, so no two provers take the same
        // candidate. The candidate is copied so that it stays usable while the prover is
        // suspended.
        const FoundFeed candidate = candidates[next++];
        const bool found = co_await isFeed(candidate.url, deadline);
        if (found)
            proved.append(candidate);
    }
}

}

const QList<std::pair<QString, SourceKind>> &probes()
{
    static const QList<std::pair<QString, SourceKind>> paths{
        {QStringLiteral("/feed"), SourceKind::press},
        {QStringLiteral("/rss"), SourceKind::press},
        {QStringLiteral("/feed.xml"), SourceKind::press},
        {QStringLiteral("/rss.xml"), SourceKind::press},
        {QStringLiteral("/atom.xml"), SourceKind::press},
        {QStringLiteral("/index.xml"), SourceKind::press},
        {QStringLiteral("/blog/feed"), SourceKind::blog},
        {QStringLiteral("/blog/rss"), SourceKind::blog},
        {QStringLiteral("/blog/feed.xml"), SourceKind::blog},
        {QStringLiteral("/news/feed"), SourceKind::press},
        {QStringLiteral("/news/rss"), SourceKind::press},
        {QStringLiteral("/press/feed"), SourceKind::press},
        {QStringLiteral("/newsroom/feed"), SourceKind::press},
        {QStringLiteral("/newsroom/rss"), SourceKind::press},
        {QStringLiteral("/investors/feed"), SourceKind::ir},
        {QStringLiteral("/investor-relations/feed"), SourceKind::ir},
    };
    return paths;
}

QCoro::Task<bool> isFeed(QString url, QDeadlineTimer deadline)
{
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid())
        co_return false;
    const auto body = co_await fetchStart(address, proofBodyLimit, deadline);
    if (!body || body->bytes.size() < shortestFeed)
        co_return false;
    // A cut body can only be judged by its start, so it goes to parseStart, while a whole body
    // must parse completely. Bodies under 65 bytes have already failed above.
    co_return (body->isCut ? FeedParser::parseStart(body->bytes) : FeedParser::parse(body->bytes)).has_value();
}

QCoro::Task<QList<FoundFeed>> prove(QList<FoundFeed> candidates, QDeadlineTimer deadline)
{
    QList<FoundFeed> proved;
    qsizetype next = 0;
    std::vector<QCoro::Task<>> provers;
    // With no candidates no prover starts and the result is empty. The provers run together, and
    // each is awaited before returning, so next, proved and the candidates outlive them all.
    for (qsizetype i = 0; i < std::min(candidates.size(), maxProofsInFlight); ++i)
        provers.push_back(proveInTurn(candidates, next, proved, deadline));
    for (QCoro::Task<> &prover : provers)
        co_await prover;
    co_return proved;
}

QCoro::Task<QList<FoundFeed>> probe(QString domain, QDeadlineTimer deadline)
{
    QList<FoundFeed> guesses;
    for (const auto &[path, kind] : probes())
        guesses.append({kind, QStringLiteral("https://") + domain + path, toText(kind)});
    QList<FoundFeed> found = co_await prove(std::move(guesses), deadline);
    co_return found;
}

}
