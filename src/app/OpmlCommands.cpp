// Commands that exchange the tracked companies' feeds with other feed
// readers as OPML.

#include "CommandLineTools.h"

#include "Console.h"
#include "DatabaseError.h"
#include "DomainName.h"
#include "NewsSearch.h"
#include "OpmlReader.h"
#include "OpmlWriter.h"
#include "Store.h"
#include "TileColours.h"
#include "WebAddress.h"

#include <QFile>
#include <QSet>
#include <QUrl>

namespace CommandLineTools {

namespace {

// Feed lists are small; anything larger is not one.
constexpr qint64 maxListSize = 16 * 1024 * 1024;

QString counted(qsizetype count, const QString &one, const QString &many)
{
    return QString::number(count) + u' ' + (count == 1 ? one : many);
}

// The companies a feed list names, keyed by the domain of their site.
QList<ImportedCompany> companiesOf(const QList<OpmlGroup> &groups, Store &store)
{
    QSet<QString> tracked;
    for (const CompanyRecord &company : store.companies())
        tracked.insert(company.domain);
    qsizetype companyCount = tracked.size();

    QList<ImportedCompany> companies;
    for (const OpmlGroup &group : groups) {
        QList<OpmlFeed> feeds = group.feeds;
        feeds.removeIf([](const OpmlFeed &feed) { return !isWebAddress(QUrl(feed.url, QUrl::StrictMode)); });
        if (feeds.isEmpty())
            continue;
        const OpmlFeed &first = feeds.first();
        const QString site = !group.siteUrl.isEmpty() ? group.siteUrl
                             : !first.siteUrl.isEmpty() ? first.siteUrl
                                                        : first.url;
        const QString domain = Discovery::normalize(site);
        if (!Discovery::isValidDomain(domain))
            continue;

        ImportedCompany company{.name = group.name.isEmpty() ? domain : group.name, .domain = domain};
        const bool isNew = !tracked.contains(domain);
        if (isNew) {
            tracked.insert(domain);
            company.tint = TileColours::stored(TileColours::forNew(companyCount++));
        }
        bool fromOxbell = false;
        for (const OpmlFeed &feed : feeds) {
            const std::optional<SourceKind> kind = sourceKindFromText(feed.kind);
            fromOxbell = fromOxbell || kind.has_value();
            company.feeds.append({kind.value_or(SourceKind::press), feed.url, feed.title, feed.enabled});
        }
        // A new company gets the news search that adding it would give; a
        // list Oxbell wrote already says which feeds its companies keep.
        if (isNew && !fromOxbell) {
            const QString searchName = company.name == domain ? QString() : company.name;
            company.feeds.append({SourceKind::googleNews, Discovery::googleNewsURL(searchName, domain),
                                  QStringLiteral("Google News")});
        }
        companies.append(company);
    }
    return companies;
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
        const QList<ImportedCompany> companies = companiesOf(reading.groups, store);
        if (companies.isEmpty())
            Console::fail(QStringLiteral("could not import: the file holds no feed"));
        const ImportCounts added = store.importCompanies(companies);
        Console::printLine(QStringLiteral("added ") + counted(added.companies, QStringLiteral("company"), QStringLiteral("companies"))
                           + QStringLiteral(" and ") + counted(added.feeds, QStringLiteral("feed"), QStringLiteral("feeds")));
    } catch (const DatabaseError &error) {
        Console::fail(QStringLiteral("could not import: ") + QString::fromUtf8(error.what()));
    }
}

}
