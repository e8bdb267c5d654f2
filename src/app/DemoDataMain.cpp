// pelmor-demo-data <database>: fills a fresh database with the demonstration
// companies, for pictures of the panel. No network is used.
#include "DemoData.h"
#include "Store.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: pelmor-demo-data <database>\n", stderr);
        return 2;
    }
    const QString path = arguments.at(1);
    if (QFileInfo::exists(path)) {
        std::fprintf(stderr, "%s exists already: the demonstration data goes into a fresh database\n", qPrintable(path));
        return 1;
    }
    // The logos directory lies beside the database the environment names.
    qputenv("PELMOR_DB", QFile::encodeName(path));
    try {
        Store store(path);
        DemoData::fill(store, QDateTime::currentDateTimeUtc());
    } catch (const std::exception &error) {
        std::fprintf(stderr, "could not fill %s: %s\n", qPrintable(path), error.what());
        return 1;
    }
    return 0;
}
