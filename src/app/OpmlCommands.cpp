// Commands that exchange the tracked companies' feeds with other feed
// readers as OPML.

#include "CommandLineTools.h"

#include "Console.h"
#include "DatabaseError.h"
#include "Destination.h"
#include "DomainName.h"
#include "NewsSearch.h"
#include "OpmlReader.h"
#include "OpmlWriter.h"
#include "PublicAddress.h"
#include "Store.h"
#include "TileColours.h"
#include "WebAddress.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QUrl>

#include <vector>

namespace CommandLineTools {

namespace {

// Feed lists are small; anything larger is not one.
constexpr qint64 maxListSize = 16 * 1024 * 1024;
// What one import may add: a list beyond these is refused whole.
constexpr qsizetype maxCompanies = 1000;
constexpr qsizetype maxFieldLength = 2048;
// How long the names of a list's feeds may take to resolve, all together.
constexpr std::chrono::seconds lookupTime{10};

struct ListContents {
    QList<ImportedCompany> companies;
    // Feeds at an address of the user's own machine or network.
    qsizetype leftOut = 0;
    // Feeds whose address holds a user name or password: credentials are
    // kept in the secret store, never in an address.
    qsizetype withCredentials = 0;
};

// A feed's address as it is stored and compared: host case and fragments
// do not make another feed.
QString canonicalFeed(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveFragment | QUrl::NormalizePathSegments).toString(QUrl::FullyEncoded);
}

// The company's domain is its site's host alone: never its user
// information, which the news search would send on.
QString domainOf(const QString &site)
{
    const QUrl url(site, QUrl::StrictMode);
    return Discovery::normalize(isWebAddress(url) ? url.host() : site);
}

// Why the list is more than one import may add, or nothing.
std::optional<QString> overLimits(const QList<ImportedCompany> &companies)
{
    if (companies.size() > maxCompanies)
        return QStringLiteral("the file names more than %1 companies").arg(maxCompanies);
    for (const ImportedCompany &company : companies) {
        if (company.feeds.size() > Store::maxFeedsPerCompany)
            return QStringLiteral("%1 has more than %2 feeds").arg(company.domain).arg(Store::maxFeedsPerCompany);
        bool tooLong = company.name.size() > maxFieldLength;
        for (const ImportedFeed &feed : company.feeds)
            tooLong = tooLong || feed.url.size() > maxFieldLength || feed.title.size() > maxFieldLength;
        if (tooLong)
            return QStringLiteral("a name, title or address of %1 is longer than %2 characters")
                .arg(company.domain)
                .arg(maxFieldLength);
    }
    return std::nullopt;
}

QString counted(qsizetype count, const QString &one, const QString &many)
{
    return QString::number(count) + u' ' + (count == 1 ? one : many);
}

// The hosts of a list's feeds whose names resolve to an address of the
// user's own machine or network. All are looked up at once; a name that does
// not resolve in time leads nowhere yet and is kept, as the scan judges it
// again on each redirect.
QSet<QString> inwardHosts(const QList<OpmlGroup> &groups)
{
    QHash<QString, QUrl> named;
    for (const OpmlGroup &group : groups) {
        for (const OpmlFeed &feed : group.feeds) {
            const QUrl url(feed.url, QUrl::StrictMode);
            if (isPublicAddress(url))
                named.insert(url.host(), url);
        }
    }
    QSet<QString> inward;
    wait([&]() -> QCoro::Task<> {
        const QDeadlineTimer deadline(lookupTime);
        std::vector<std::pair<QString, QCoro::Task<std::variant<Destination, HttpError>>>> pending;
        pending.reserve(static_cast<std::size_t>(named.size()));
        for (auto each = named.cbegin(); each != named.cend(); ++each)
            pending.emplace_back(each.key(), findDestination(each.value(), deadline));
        for (auto &[host, lookup] : pending) {
            const auto found = co_await lookup;
            if (const auto *destination = std::get_if<Destination>(&found); destination && !destination->isPublic)
                inward.insert(host);
        }
    });
    return inward;
}

// The companies a feed list names, keyed by the domain of their site: the
// outlines of one domain make one company, whose feeds are counted together.
// A list comes from elsewhere: feeds it places on the user's own machine or
// network are left out, by their address or, for the hosts in inward, by
// where their names resolve.
ListContents companiesOf(const QList<OpmlGroup> &groups, Store &store, const QSet<QString> &inward)
{
    QSet<QString> tracked;
    for (const CompanyRecord &company : store.companies())
        tracked.insert(company.domain);
    qsizetype companyCount = tracked.size();

    struct Gathered {
        ImportedCompany company;
        QSet<QString> urls;
        bool isNew = false;
        // A list Oxbell wrote marks its feeds' kinds.
        bool fromOxbell = false;
    };
    QList<Gathered> gathered;
    QHash<QString, qsizetype> byDomain;
    ListContents contents;
    for (const OpmlGroup &group : groups) {
        QList<OpmlFeed> feeds;
        for (const OpmlFeed &feed : group.feeds) {
            const QUrl url(feed.url, QUrl::StrictMode);
            if (!isWebAddress(url))
                continue;
            if (!url.userInfo().isEmpty()) {
                ++contents.withCredentials;
                continue;
            }
            if (!isPublicAddress(url) || inward.contains(url.host())) {
                ++contents.leftOut;
                continue;
            }
            feeds.append(feed);
            feeds.last().url = canonicalFeed(url);
        }
        if (feeds.isEmpty())
            continue;
        const OpmlFeed &first = feeds.first();
        const QString site = !group.siteUrl.isEmpty() ? group.siteUrl
                             : !first.siteUrl.isEmpty() ? first.siteUrl
                                                        : first.url;
        const QString domain = domainOf(site);
        if (!Discovery::isValidDomain(domain))
            continue;

        auto known = byDomain.constFind(domain);
        if (known == byDomain.cend()) {
            Gathered next{.company = {.name = group.name.isEmpty() ? domain : group.name, .domain = domain},
                          .isNew = !tracked.contains(domain)};
            if (next.isNew)
                next.company.tint = TileColours::stored(TileColours::forNew(companyCount++));
            gathered.append(std::move(next));
            known = byDomain.insert(domain, gathered.size() - 1);
        }
        Gathered &company = gathered[*known];
        for (const OpmlFeed &feed : feeds) {
            if (company.urls.contains(feed.url))
                continue;
            company.urls.insert(feed.url);
            const std::optional<SourceKind> kind = sourceKindFromText(feed.kind);
            company.fromOxbell = company.fromOxbell || kind.has_value();
            company.company.feeds.append({kind.value_or(SourceKind::press), feed.url, feed.title, feed.enabled});
        }
    }
    for (Gathered &each : gathered) {
        // A new company gets the news search that adding it would give; a
        // list Oxbell wrote already says which feeds its companies keep.
        if (each.isNew && !each.fromOxbell) {
            const QString &domain = each.company.domain;
            const QString searchName = each.company.name == domain ? QString() : each.company.name;
            each.company.feeds.append({SourceKind::googleNews, Discovery::googleNewsURL(searchName, domain),
                                       QStringLiteral("Google News")});
        }
        contents.companies.append(std::move(each.company));
    }
    return contents;
}

} // namespace

void exportOpml(const QStringList &arguments)
{
    QList<OpmlGroup> groups;
    try {
        Store &store = Store::shared();
        for (const CompanyRecord &company : store.companies()) {
            OpmlGroup group{.name = company.name, .siteUrl = QStringLiteral("https://") + company.domain + u'/'};
            for (const SourceRecord &source : store.sources(*company.id))
                group.feeds.append({.url = source.url, .title = source.title, .kind = source.kind,
                                    .enabled = source.enabled});
            groups.append(group);
        }
    } catch (const DatabaseError &error) {
        Console::fail(QStringLiteral("could not export: ") + QString::fromUtf8(error.what()));
    }

    const QByteArray document = OpmlWriter::write(groups);
    if (arguments.isEmpty()) {
        Console::printLine(QString::fromUtf8(document).trimmed());
        return;
    }
    QFile file(arguments.first());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(document) != document.size()
        || !file.flush())
        Console::fail(QStringLiteral("could not export: ") + file.errorString());
}

void importOpml(const QStringList &arguments)
{
    if (arguments.isEmpty()) {
        Console::printLine(QStringLiteral("usage: pelmor --import-opml <file>"));
        return;
    }
    QFile file(arguments.first());
    if (!file.open(QIODevice::ReadOnly))
        Console::fail(QStringLiteral("could not import: ") + file.errorString());
    // Read one byte past the limit, so that pipes and growing files are
    // judged by what they hold rather than by what they claim.
    const QByteArray data = file.read(maxListSize + 1);
    if (data.size() > maxListSize)
        Console::fail(QStringLiteral("could not import: the file is larger than 16 MiB"));

    const OpmlReader::Reading reading = OpmlReader::read(data);
    if (!reading.error.isEmpty())
        Console::fail(QStringLiteral("could not import: ") + reading.error);
    try {
        Store &store = Store::shared();
        ListContents contents = companiesOf(reading.groups, store, {});
        // Names are looked up only for a list that one import may add.
        if (!contents.companies.isEmpty() && !overLimits(contents.companies)) {
            if (const QSet<QString> inward = inwardHosts(reading.groups); !inward.isEmpty())
                contents = companiesOf(reading.groups, store, inward);
        }
        const QString leftOut = counted(contents.leftOut, QStringLiteral("feed"), QStringLiteral("feeds"))
                              + QStringLiteral(" at local or private addresses left out");
        if (contents.companies.isEmpty())
            Console::fail(QStringLiteral("could not import: the file holds no feed")
                          + (contents.leftOut > 0 ? QStringLiteral(" (") + leftOut + u')' : QString()));
        if (const std::optional<QString> excess = overLimits(contents.companies))
            Console::fail(QStringLiteral("could not import: ") + *excess);
        const ImportCounts added = store.importCompanies(contents.companies);
        Console::printLine(QStringLiteral("added ") + counted(added.companies, QStringLiteral("company"), QStringLiteral("companies"))
                           + QStringLiteral(" and ") + counted(added.feeds, QStringLiteral("feed"), QStringLiteral("feeds")));
        if (contents.leftOut > 0)
            Console::printLine(leftOut);
        if (contents.withCredentials > 0)
            Console::printLine(counted(contents.withCredentials, QStringLiteral("feed"), QStringLiteral("feeds"))
                               + QStringLiteral(" with a user name or password in the address left out"));
        if (added.feedsLeftOut > 0)
            Console::printLine(counted(added.feedsLeftOut, QStringLiteral("feed"), QStringLiteral("feeds"))
                               + QStringLiteral(" left out: a company keeps at most %1").arg(Store::maxFeedsPerCompany));
    } catch (const DatabaseError &error) {
        Console::fail(QStringLiteral("could not import: ") + QString::fromUtf8(error.what()));
    }
}

}
