// Writes the benchmarks' companies into a fresh database, for benchmarks that
// run the whole program from a script:
//   bench_database <path> <companies> <items per company>
#include "BenchData.h"
#include "Store.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    bool companiesOk = false;
    bool itemsOk = false;
    const int companies = arguments.value(2).toInt(&companiesOk);
    const int items = arguments.value(3).toInt(&itemsOk);
    if (arguments.size() != 4 || !companiesOk || !itemsOk || companies < 1 || items < 1) {
        std::fputs("usage: bench_database <path> <companies> <items per company>\n", stderr);
        return 2;
    }
    // Always the same data: an old file would carry other companies.
    if (QFile::exists(arguments[1]) && !QFile::remove(arguments[1])) {
        std::fputs("bench_database: cannot replace the file\n", stderr);
        return 1;
    }
    Store store(arguments[1]);
    fillBenchCompanies(store, companies, items);
    return 0;
}
