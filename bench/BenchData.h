#pragma once

#include "Store.h"

#include <QList>

// Companies with many items over a month, from listed outlets, with
// headlines that group into stories of a few items: the load the model and
// the panel are timed with. Returns the companies' ids.
QList<qint64> fillBenchCompanies(Store &store, int companyCount, int itemsPerCompany);
