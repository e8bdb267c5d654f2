// The peak memory of `pelmor --logos` by the real program against a loopback
// server, for a company whose icon is a JPEG of 4000 by 4000 pixels (read at
// the saved size) and a WebP of the largest size taken in a format decoded
// whole, beside the same run for a 64-pixel icon (the program's own floor).

#include "ChildProcess.h"
#include "Store.h"
#include "TestHttpServer.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QByteArray icon(QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    // Not one colour, so that the file is as large as a photo-like icon's.
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x * y) % 256);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

// Peak memory of --logos over a fresh database with one company whose
// favicon is `icon`.
void logosPeak(benchmark::State &state, QSize size, const char *format)
{
    TestHttpServer server;
    server.route("acme.example", "/favicon.ico", TestHttpReply::text(icon(size, format), "image/" + QByteArray(format)));
    QTemporaryDir directory;

    qint64 peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = directory.filePath("logos.sqlite");
        QFile::remove(path);
        QFile::remove(directory.filePath("logos/acme.example.png"));
        Store(path).addCompany("Acme", "acme.example", 0, {}, 60, "high");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PELMOR_DB", path);
        environment.insert("PELMOR_DEBUG_CONNECT_TO", server.connectTo());
        state.ResumeTiming();

        const ChildRun run = runChild(PELMOR_BINARY, {"--logos"}, environment);
        if (!run.succeeded || !QFile::exists(directory.filePath("logos/acme.example.png")))
            state.SkipWithError("no logo was stored");
        peak = std::max(peak, run.peakBytes);
    }
    state.counters["peak_mb"] = static_cast<double>(peak) / 1e6;
}

// Goal: under 60 MB for the large icons.
BENCHMARK_CAPTURE(logosPeak, icon64, QSize(64, 64), "jpeg")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(logosPeak, icon4000, QSize(4000, 4000), "jpeg")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(logosPeak, webp2048x1024, QSize(2048, 1024), "webp")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}
