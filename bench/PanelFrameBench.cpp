// Frame rate of the panel window at 340 by 800 on the software renderer
// while the refresh arrow spins and the headlines scroll (the demonstration
// switches that open a company and slide its headlines), over 6 companies
// with 500 items each: frames counted for three seconds.
#include "ModelParts.h"
#include "BenchData.h"
#include "PanelEngine.h"
#include "PanelTypes.h"
#include "Scanner.h"
#include "Store.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <benchmark/benchmark.h>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(PelmorPlugin)

namespace {

constexpr int sampleMilliseconds = 3000;

void spinningFrames(benchmark::State &state)
{
    QTemporaryDir directory;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, directory.path());
    Store store(directory.filePath(QStringLiteral("bench.sqlite")));
    fillBenchCompanies(store, 6, 500);
    Scanner scanner(store);
    ModelParts parts(store, scanner);
    PanelParts::setInstance(&parts);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow *window = PanelEngine::loadWindow(engine);
    if (!window) {
        state.SkipWithError("the panel did not load");
        return;
    }
    window->show();
    // Spin the arrow as a running scan would, without scanning.
    if (QObject *refresh = window->findChild<QObject *>(QStringLiteral("refreshButton")))
        refresh->setProperty("scanning", true);

    QList<qint64> swaps;
    QElapsedTimer clock;
    for (auto _ : state) {
        swaps.clear();
        clock.start();
        const auto connection =
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swaps.append(clock.nsecsElapsed()); },
                             Qt::DirectConnection);
        QTimer::singleShot(sampleMilliseconds, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QObject::disconnect(connection);
    }

    qint64 longest = 0;
    int late = 0;
    for (qsizetype i = 1; i < swaps.size(); ++i) {
        const qint64 gap = swaps.at(i) - swaps.at(i - 1);
        longest = std::max(longest, gap);
        // A frame more than half a frame late at 60 Hz.
        if (gap > 25'000'000)
            ++late;
    }
    state.counters["fps"] = double(swaps.size()) * 1000.0 / sampleMilliseconds;
    state.counters["longestFrameMs"] = double(longest) / 1e6;
    state.counters["lateFrames"] = late;
}
BENCHMARK(spinningFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    qputenv("PELMOR_DEMO_EXPANDED", "1");
    qputenv("PELMOR_DEMO_SCROLL", "1");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
