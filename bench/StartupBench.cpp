// Cold start of the panel to its first drawn frame: the whole program, from
// process start until it has saved its first frame (PELMOR_DEBUG_SNAPSHOT)
// and quit, headless on the software renderer, over 6 companies with 500
// items each and over 20 with 5,000.
//
// PELMOR_BENCH_DATA=<dir> keeps the databases there (made on the first run),
// so that the program can be timed over them with other tools too.
#include "BenchData.h"
#include "Store.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString dataDirectory()
{
    static QTemporaryDir temporary;
    const QString kept = qEnvironmentVariable("PELMOR_BENCH_DATA");
    return kept.isEmpty() ? temporary.path() : kept;
}

// The database of that many companies and items, made when missing.
QString database(int companies, int items)
{
    const QString directory = dataDirectory() + QStringLiteral("/%1x%2").arg(companies).arg(items);
    const QString path = directory + QStringLiteral("/pelmor.sqlite");
    if (!QFile::exists(path)) {
        QDir().mkpath(directory);
        Store store(path);
        fillBenchCompanies(store, companies, items);
    }
    return path;
}

void coldStartToFirstFrame(benchmark::State &state)
{
    const int companies = int(state.range(0));
    const int items = int(state.range(1));
    const QString path = database(companies, items);

    QTemporaryDir run;
    QFile::setPermissions(run.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PELMOR_DB"), path);
    environment.insert(QStringLiteral("PELMOR_DEBUG_SNAPSHOT"), run.filePath(QStringLiteral("frame.png")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_CONTROLS_STYLE"), QStringLiteral("Basic"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), run.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), run.path());

    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PELMOR_BINARY), {});
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            state.SkipWithError("the panel did not draw its first frame");
            break;
        }
    }
    state.SetLabel(QStringLiteral("%1 companies x %2 items").arg(companies).arg(items).toStdString());
}
BENCHMARK(coldStartToFirstFrame)
    ->Args({6, 500})
    ->Args({20, 5000})
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}
