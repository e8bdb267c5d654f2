#pragma once

#include "CompanyRecord.h"
#include "DiscoveryResult.h"

#include <QCoroTask>
#include <QString>

class Store;

// Adding a company and what discovery found for it, the same way for the
// panel and the command line.
namespace CompanyFiling {

// Stores the company with the next tile colour in turn and the default
// settings; a domain already tracked comes back as it is stored. Throws
// DatabaseError.
CompanyRecord add(Store &store, const QString &name, const QString &domain, const QString &aliases = {});

// Stores the feeds, then the links a discovery run found under the company.
// One the store refuses is logged and skipped.
void storeFound(Store &store, qint64 companyId, const Discovery::DiscoveryResult &found);

enum class LogoOutcome {
    adopted,
    notFound, // no answer, or too short to be a logo
    notAnImage, // or a file that could not be written
};

// Downloads the logo at address, saves it as the domain's logo file and
// records it on the company.
QCoro::Task<LogoOutcome> adoptLogo(Store &store, qint64 companyId, QString domain, QString address);

}
