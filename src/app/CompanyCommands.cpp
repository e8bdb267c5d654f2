// Commands that change the set of tracked companies or their logos.

#include "CommandLineTools.h"

#include "CompanyFiling.h"
#include "Console.h"
#include "DiscoveryRun.h"
#include "DomainName.h"
#include "FeedAccess.h"
#include "Logos.h"
#include "SecretStore.h"
#include "Store.h"
#include "StoreFailures.h"

namespace CommandLineTools {

namespace {

// Reports what add stored: a heading with the feed count, then each found feed and each found link
// on its own indented line.
void printAdded(const CompanyRecord &company, const QString &domain, const Discovery::DiscoveryResult &found)
{
    Console::printLine(QStringLiteral("added ") + company.name + QStringLiteral(" [") + domain
                       + QStringLiteral("] with ") + QString::number(found.feeds.size()) + QStringLiteral(" feeds:"));
    for (const Discovery::FoundFeed &feed : found.feeds)
        Console::printLine(QStringLiteral("  ") + toText(feed.kind) + QStringLiteral("  ") + feed.url);
    for (const Discovery::FoundLink &link : found.links)
        Console::printLine(QStringLiteral("  link ") + toText(link.kind) + QStringLiteral("  ") + link.url);
}

// The logo discovery finds for a company, stored; the line that says how it
// went.
QCoro::Task<QString> fetchLogo(CompanyRecord company)
{
    // Discovery runs here for the logo alone; nothing else it finds is stored.
    const Discovery::DiscoveryResult found = co_await Discovery::run(company.domain, company.name);
    if (!found.logo)
        co_return company.name + QStringLiteral(": no logo found");
    // notFound reads the same as a discovery without a logo; only adopted falls through to print
    // the logo discovery found.
    switch (co_await CompanyFiling::adoptLogo(Store::shared(), *company.id, company.domain, *found.logo)) {
    case CompanyFiling::LogoOutcome::adopted:
        break;
    case CompanyFiling::LogoOutcome::notFound:
        co_return company.name + QStringLiteral(": no logo found");
    case CompanyFiling::LogoOutcome::notAnImage:
        co_return company.name + QStringLiteral(": not an image");
    }
    co_return company.name + QStringLiteral(": ") + *found.logo;
}

}

void add(const QStringList &arguments)
{
    if (arguments.isEmpty()) {
        Console::printLine(QStringLiteral("usage: pelmor --add <domain> [name]"));
        return;
    }
    // Validated after normalising, so what is checked is what gets stored.
    const QString domain = Discovery::normalize(arguments.first());
    if (!Discovery::isValidDomain(domain)) {
        Console::printLine(QStringLiteral("could not add: a full domain such as example.com is needed"));
        return;
    }
    // The words after the domain join with spaces, so --add acme.example Acme Corp names the
    // company Acme Corp; with none, discovery's name is used.
    const QString name = arguments.mid(1).join(u' ');
    Discovery::DiscoveryResult found;
    // found, domain and name are captured by reference, which holds because wait returns only when
    // the coroutine ends; discovery finishes before any write.
    wait([&]() -> QCoro::Task<> { found = co_await Discovery::run(domain, name); });

    try {
        // A domain already tracked keeps its row; what was found is merged in.
        const CompanyRecord company = CompanyFiling::add(Store::shared(), name.isEmpty() ? found.name : name, domain);
        CompanyFiling::storeFound(Store::shared(), *company.id, found);
        printAdded(company, domain, found);
    } catch (const DatabaseError &error) {
        Console::printLine(QStringLiteral("could not add: ") + QString::fromUtf8(error.what()));
    }
}

void logos()
{
    for (const CompanyRecord &company : orEmpty([] { return Store::shared().companies(); })) {
        // Companies without an id, or with a logo already, are skipped, so a rerun fetches only
        // the missing ones.
        if (!company.id || !company.logoPath.isEmpty())
            continue;
        QString line;
        // One company at a time: each discovery completes and its line prints before the next
        // begins.
        wait([&]() -> QCoro::Task<> { line = co_await fetchLogo(company); });
        Console::printLine(line);
    }
}

void remove(const QStringList &arguments)
{
    if (arguments.isEmpty()) {
        Console::printLine(QStringLiteral("usage: pelmor --remove <domain>"));
        return;
    }
    const QString domain = Discovery::normalize(arguments.first());
    const QList<CompanyRecord> companies = orEmpty([] { return Store::shared().companies(); });
    // Compares the normalised argument with each stored domain and takes the first match.
    const auto company = std::ranges::find(companies, domain, &CompanyRecord::domain);
    if (company == companies.end()) {
        Console::printLine(QStringLiteral("no company for ") + domain);
        return;
    }
    QList<SourceRecord> feeds;
    try {
        // The sources are read before the company goes, because afterwards they are needed to pick
        // which secrets to forget.
        feeds = Store::shared().sources(company->id);
        Store::shared().removeCompany(*company->id, company->domain);
    } catch (const DatabaseError &error) {
        // The logo and the secrets stay with the company they belong to.
        Console::printLine(QStringLiteral("could not remove: ") + QString::fromUtf8(error.what()));
        return;
    }
    // The logo file is removed only after the database removal succeeded.
    Logos::remove(company->logoPath);
    Console::printLine(QStringLiteral("removed ") + company->name);
    const QList<qint64> keeping = FeedAccess::keepingSecrets(feeds);
    if (keeping.isEmpty())
        return;
    SecretStatus forgotten = SecretStatus::done;
    wait([&]() -> QCoro::Task<> { forgotten = co_await SecretStore::shared().forget(keeping); });
    // Any status other than done is reported: locked by name, every other as no secret store
    // running.
    if (forgotten != SecretStatus::done)
        Console::printLine(QStringLiteral("its feeds' secrets stay in the secret store: ")
                           + (forgotten == SecretStatus::locked ? QStringLiteral("it is locked")
                                                                : QStringLiteral("none is running")));
}

}
