// pelmor-demo-data [--crowd] <database>: fills a fresh database with the
// demonstration companies, or with a crowd of them for the widest counts, for
// pictures of the panel. No network is used.
#include "DemoData.h"
#include "Store.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool crowd = arguments.removeOne(QStringLiteral("--crowd"));
    if (arguments.size() != 1) {
        std::fputs("usage: pelmor-demo-data [--crowd] <database>\n", stderr);
        return 2;
    }
    const QString path = arguments.first();
    if (QFileInfo::exists(path)) {
        std::fprintf(stderr, "%s exists already: the demonstration data goes into a fresh database\n", qPrintable(path));
        return 1;
    }
    // The logos directory lies beside the database the environment names.
    qputenv("PELMOR_DB", QFile::encodeName(path));
    try {
        Store store(path);
        if (crowd)
            DemoData::fillCrowd(store);
        else
            DemoData::fill(store, QDateTime::currentDateTimeUtc());
    } catch (const std::exception &error) {
        std::fprintf(stderr, "could not fill %s: %s\n", qPrintable(path), error.what());
        return 1;
    }
    return 0;
}
