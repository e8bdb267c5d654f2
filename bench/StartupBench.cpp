// Cold start of the panel to its first drawn frame: the whole program, from
// process start until it has saved its first frame (PELMOR_DEBUG_SNAPSHOT)
// and quit, headless on the software renderer, over 6 companies with 500
// items each and over 20 with 5,000. Every iteration also starts the least
// Qt Quick program of the panel's size (pelmor_quick_floor), so that the
// panel's time and peak memory are reported as ratios to that floor measured
// in the same run, which hold on a busy machine where plain times do not.
//
// PELMOR_BENCH_DATA=<dir> keeps the databases there (made on the first run),
// so that the program can be timed over them with other tools too.
#include "BenchData.h"
#include "ChildProcess.h"
#include "Store.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The runs of one program over the iterations.
struct Runs {
    std::vector<double> wall;
    std::vector<double> cpu;
    std::vector<double> peak;

    void add(const ChildRun &run)
    {
        wall.push_back(run.wallSeconds);
        cpu.push_back(run.cpuSeconds);
        peak.push_back(static_cast<double>(run.peakBytes));
    }
};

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

    Runs panel;
    Runs floor;
    for (auto _ : state) {
        // The two alternate, so that a burst of load elsewhere falls on both.
        const ChildRun floorRun = runChild(QStringLiteral(FLOOR_BINARY), {}, environment);
        const ChildRun panelRun = runChild(QStringLiteral(PELMOR_BINARY), {}, environment);
        if (!floorRun.succeeded || !panelRun.succeeded) {
            state.SkipWithError(panelRun.succeeded ? "the floor did not draw its first frame"
                                                   : "the panel did not draw its first frame");
            break;
        }
        state.SetIterationTime(panelRun.wallSeconds);
        floor.add(floorRun);
        panel.add(panelRun);
    }
    if (panel.wall.empty())
        return;

    constexpr double mib = 1024.0 * 1024.0;
    state.counters["panel_ms"] = median(panel.wall) * 1e3;
    state.counters["floor_ms"] = median(floor.wall) * 1e3;
    state.counters["time_ratio"] = median(panel.wall) / median(floor.wall);
    state.counters["cpu_ratio"] = median(panel.cpu) / median(floor.cpu);
    state.counters["panel_peak_mib"] = median(panel.peak) / mib;
    state.counters["floor_peak_mib"] = median(floor.peak) / mib;
    state.counters["peak_ratio"] = median(panel.peak) / median(floor.peak);
    state.SetLabel(QStringLiteral("%1 companies x %2 items").arg(companies).arg(items).toStdString());
}
BENCHMARK(coldStartToFirstFrame)
    ->Args({6, 500})
    ->Args({20, 5000})
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}
