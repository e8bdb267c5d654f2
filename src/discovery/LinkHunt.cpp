/*
 * Collects a company's own pages and its profiles elsewhere from the pages it is fed, then
 * resolves them into links. feed() sends each address and anchor through consider(). Links on the
 * company's own hosts are scored against every page shape and kept as up to three candidates per
 * kind. Links on a profile host keep the best-ranked profile per kind. resolved() checks the
 * candidates that were not themselves fetched, then picks the first verified one per kind, after
 * the website and before the profiles, never using one address twice.
 */
#include "LinkHunt.h"

#include "Addresses.h"
#include "Outlets.h"
#include "PageLinks.h"
#include "PageShapes.h"
#include "Profiles.h"

#include <algorithm>
#include <vector>

namespace Discovery {

namespace {

// Links with longer texts are sentences, not labels.
constexpr qsizetype longestLabel = 40;
// How many page candidates each kind keeps, best first, so later checks stay few.
constexpr qsizetype candidatesPerKind = 3;

// Lets a sub-domain label such as "careers" match a shape path named "career".
QStringView singular(QStringView word)
{
    return word.endsWith(u's') ? word.chopped(1) : word;
}

// The best score of path P (tidied) against a shape, or nothing when no path
// of the shape matches. sub is the first label of a company sub-domain.
std::optional<int> score(const QString &path, const std::optional<QString> &sub, bool hit, const PageShape &shape)
{
    // The depth counts the segments past the first: "/about/team" has depth 1, and "/" or "" has
    // depth 0.
    const QList<QStringView> segments = QStringView(path).split(u'/', Qt::SkipEmptyParts);
    const auto depth = static_cast<int>(std::max<qsizetype>(segments.size() - 1, 0));
    std::optional<int> best;
    for (qsizetype i = 0; i < shape.paths.size(); ++i) {
        const QString &p = shape.paths[i];
        // Drops the leading slash, so "/about" is compared as "about".
        const QStringView name = QStringView(p).sliced(1);
        int base = 0;
        // An exact path or a matching sub-domain scores 12. A path holding the name as a whole
        // segment scores 6. A path that merely lies under it scores 4.
        if (path == p || (sub && singular(*sub) == singular(name)))
            base = 12;
        else if (segments.contains(name))
            base = 6;
        else if (path.startsWith(p + u'/'))
            base = 4;
        else
            continue;
        // Earlier shape paths and a fitting label raise the score, and each extra segment lowers
        // it. For example, with two shape paths, "/about/team" against the first, "/about", with
        // no label hit: 2 + 6 − 2 + 0 = 6.
        const int value = static_cast<int>(shape.paths.size() - i) + base - 2 * depth + (hit ? 5 : 0);
        best = std::max(best.value_or(value), value);
    }
    return best;
}

}

// Falls back to the domain as given when toAce yields nothing.
LinkHunt::LinkHunt(QString domain)
    // Hosts are read from addresses in their ASCII form ("xn--…"), so the
    // company's domain is compared in that form too.
    : m_domain(QString::fromLatin1(QUrl::toAce(domain)))
{
    if (m_domain.isEmpty())
        m_domain = std::move(domain);
}

void LinkHunt::feed(const Page &page)
{
    // Addresses named as the same entity have no label text.
    for (const QString &address : sameAsAddresses(page.text))
        consider(address, {}, page.url);
    for (const Anchor &anchor : anchors(page.text))
        consider(anchor.href, anchor.text, page.url);
    // The page itself was fetched, so its address counts as verified without another check.
    m_confirmed.insert(tidy(page.url));
}

void LinkHunt::consider(QStringView href, QStringView text, const QUrl &base)
{
    // Relative links resolve against the page's final address. Ones that cannot be resolved,
    // invalid ones and host-less ones are dropped.
    const auto address = absolutize(href, base);
    if (!address)
        return;
    const QUrl url(*address);
    const QString host = url.host(QUrl::FullyEncoded).toLower();
    if (!url.isValid() || host.isEmpty())
        return;
    if (isOwn(host)) {
        considerPage(url, host, text.toString().toLower());
        return;
    }
    if (isSharing(*address))
        return;
    // Kinds are tried in order, and the first one that yields a profile ends the search. A host
    // match without a profile moves on to the next kind.
    for (const LinkKind kind : LinkKinds::discoverable) {
        const QStringList patterns = hosts(kind);
        if (std::ranges::none_of(patterns, [&](const QString &pattern) { return owns(pattern, url, host); }))
            continue;
        const auto found = profile(kind, url, host);
        if (!found)
            continue;
        const auto existing = m_profiles.constFind(kind);
        // A lower rank wins: a profile is replaced only by one with a smaller rank.
        if (existing == m_profiles.cend() || existing->score > found->rank)
            m_profiles.insert(kind, {found->rank, found->url});
        return;
    }
}

void LinkHunt::considerPage(const QUrl &url, const QString &host, QStringView label)
{
    const std::optional<QString> sub = host == m_domain || host == QStringLiteral("www.") + m_domain
        ? std::nullopt
        : std::optional(host.section(u'.', 0, 0));
    const bool labelFits = label.size() <= longestLabel;
    const QString path = url.path(QUrl::FullyEncoded);
    for (const PageShape &shape : pageShapes()) {
        const bool hit = labelFits
            && std::ranges::any_of(shape.words, [&](const QString &word) { return label.contains(word); });
        if (const auto best = score(tidyPath(path), sub, hit, shape))
            remember(shape.kind, {*best, tidy(url)});
        // The section a deeper path belongs to is scored as its own candidate on the same host.
        if (const auto sectionPath = section(path, shape)) {
            const QUrl sectionUrl(QStringLiteral("https://") + host + *sectionPath);
            if (const auto best = score(sectionPath->toLower(), sub, hit, shape))
                remember(shape.kind, {*best, tidy(sectionUrl)});
        }
    }
}

void LinkHunt::remember(LinkKind kind, const Candidate &candidate)
{
    QList<Candidate> &list = m_pages[kind];
    // A repeated address keeps its higher score. A strictly higher one replaces it and is sorted
    // in again.
    const auto same = std::ranges::find(list, candidate.url, &Candidate::url);
    if (same != list.end()) {
        if (same->score >= candidate.score)
            return;
        list.erase(same);
    }
    list.append(candidate);
    std::ranges::stable_sort(list, [](const Candidate &a, const Candidate &b) {
        // Ties go to the shorter address. The stable sort keeps earlier arrivals ahead of later
        // ones of equal score and length.
        return a.score != b.score ? a.score > b.score : a.url.size() < b.url.size();
    });
    if (list.size() > candidatesPerKind)
        list.resize(candidatesPerKind);
}

bool LinkHunt::isOwn(const QString &host) const
{
    return Ranking::isWithinDomain(host, m_domain);
}

// Kinds for which no page candidate was found, in the order of the page shapes.
QList<LinkKind> LinkHunt::unresolved() const
{
    QList<LinkKind> kinds;
    for (const PageShape &shape : pageShapes()) {
        if (!m_pages.contains(shape.kind))
            kinds.append(shape.kind);
    }
    return kinds;
}

QCoro::Task<QList<FoundLink>> LinkHunt::resolved(PageCheck check) const
{
    QStringList unchecked;
    for (const QList<Candidate> &candidates : m_pages) {
        for (const Candidate &candidate : candidates) {
            // Each distinct address is checked once, even when it is a candidate for several
            // kinds.
            if (!m_confirmed.contains(candidate.url) && !unchecked.contains(candidate.url))
                unchecked.append(candidate.url);
        }
    }
    // All checks are in flight before the first is awaited.
    std::vector<QCoro::Task<bool>> checks;
    checks.reserve(static_cast<std::size_t>(unchecked.size()));
    for (const QString &url : unchecked)
        checks.push_back(check(url));
    QSet<QString> verified = m_confirmed;
    for (qsizetype i = 0; i < unchecked.size(); ++i) {
        // Results are awaited in list order, while all requests already run concurrently.
        const bool answers = co_await checks[static_cast<std::size_t>(i)];
        if (answers)
            verified.insert(unchecked[i]);
    }

    const QString website = QStringLiteral("https://") + m_domain;
    // The website always comes first and is reserved, so no page kind can claim the bare site
    // address.
    QList<FoundLink> links{{LinkKind::website, website}};
    QSet<QString> used{website};
    for (const PageShape &shape : pageShapes()) {
        // Candidates are in score order, so the best verified one still unused is taken.
        for (const Candidate &candidate : m_pages.value(shape.kind)) {
            if (verified.contains(candidate.url) && !used.contains(candidate.url)) {
                links.append({shape.kind, candidate.url});
                used.insert(candidate.url);
                break;
            }
        }
    }
    // Profiles follow the pages, in discoverable order, skipping any address already used.
    for (const LinkKind kind : LinkKinds::discoverable) {
        const auto found = m_profiles.constFind(kind);
        if (found != m_profiles.cend() && !used.contains(found->url)) {
            links.append({kind, found->url});
            used.insert(found->url);
        }
    }
    co_return links;
}

}
