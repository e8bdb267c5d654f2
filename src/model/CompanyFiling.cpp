/*
 * Writes a new company and the results of a discovery run to the store, and fetches and records a
 * logo. add picks the tile colour from how many companies already exist; storeFound keeps going
 * past refused or failing feeds and links; adoptLogo downloads and saves the image before it
 * touches the store.
 */
#include "CompanyFiling.h"

#include "LogoFetch.h"
#include "Logos.h"
#include "Store.h"
#include "StoreFailures.h"
#include "TileColours.h"

namespace CompanyFiling {

CompanyRecord add(Store &store, const QString &name, const QString &domain, const QString &aliases)
{
    // The colour follows the count: with two companies stored, the new one gets forNew(2).
    const QColor tint = TileColours::forNew(store.companies().size());
    return store.addCompany(name, domain, TileColours::stored(tint), aliases, 60, QStringLiteral("high"));
}

void storeFound(Store &store, qint64 companyId, const Discovery::DiscoveryResult &found)
{
    qsizetype leftOut = 0;
    for (const Discovery::FoundFeed &feed : found.feeds)
        ignoringErrors([&] { leftOut += store.addSource(companyId, feed.kind, feed.url, feed.title) ? 0 : 1; });
    if (leftOut > 0)
        qCWarning(lcStore).noquote() << leftOut << "feeds found for company" << companyId
                                     << "not stored: a company keeps at most" << Store::maxFeedsPerCompany;
    for (const Discovery::FoundLink &link : found.links)
        ignoringErrors([&] { store.setLink(companyId, link.kind, {}, link.url.trimmed()); });
}

QCoro::Task<LogoOutcome> adoptLogo(Store &store, qint64 companyId, QString domain, QString address)
{
    // Each failure stage has its own outcome, and the store is written only once a file has been
    // saved.
    const std::optional<QByteArray> data = co_await Logos::fetch(address);
    if (!data)
        co_return LogoOutcome::notFound;
    const std::optional<QString> file = co_await Logos::saveInBackground(*data, domain);
    if (!file)
        co_return LogoOutcome::notAnImage;
    ignoringErrors([&] { store.setLogoPath(*file, companyId); });
    co_return LogoOutcome::adopted;
}

}
