/*
 * Runs the program as a user would, headless on Qt's offscreen platform, with its database,
 * configuration and runtime directory inside a temporary directory, and checks what it draws and
 * reports. PanelProcess sets up that environment. snapshot() adds PELMOR_DEBUG_SNAPSHOT with a PNG
 * path, runs the program to its end and loads the file. Tests inspect the picture's size, its
 * dominant colour and its ink, counted by inkPixels against that colour. The diagnostic test
 * instead reads standard error from a process it starts and kills.
 */
#include "PelmorProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// How many pixels of the rows [top, bottom) stand out from the background
// the way text does: a lightness at least 80 apart.
int inkPixels(const QImage &image, int top, int bottom, const QColor &background)
{
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += std::abs(image.pixelColor(x, y).lightness() - background.lightness()) >= 80 ? 1 : 0;
    }
    return count;
}

// The panel as a user starts it, headless, over a fresh database and settings.
class PanelProcess : public testing::Test
{
protected:
    PanelProcess()
    {
        environment.insert(QStringLiteral("PELMOR_DB"), directory.filePath(QStringLiteral("pelmor.sqlite")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), directory.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), directory.path());
        // Owner-only access, as the XDG base directory rules require of XDG_RUNTIME_DIR.
        QFile::setPermissions(directory.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Renders the first frame and gives its picture.
    QImage snapshot()
    {
        const QString file = directory.filePath(QStringLiteral("panel.png"));
        environment.insert(QStringLiteral("PELMOR_DEBUG_SNAPSHOT"), file);
        const PelmorRun result = runPelmor({}, environment);
        // A bad exit is reported but the picture is still returned; a missing file gives a null
        // image.
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return QImage(file);
    }

    QTemporaryDir directory;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(PanelProcess, RendersThePanelHeadlessIntoAPng)
{
    // Converted so that every pixel carries an alpha value to check.
    const QImage image = snapshot().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    // The default window size, 340 by 800.
    ASSERT_EQ(image.size(), QSize(340, 800));

    // A drawn panel, not an empty or unfinished frame: opaque throughout, one
    // background over most of it, and text in the title bar and below it.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    const QList<QRgb> colours = counts.keys();
    // The colour with the largest count, taken as the panel's background.
    const QRgb dominant = *std::ranges::max_element(colours, {}, [&](QRgb colour) { return counts.value(colour); });
    EXPECT_EQ(qAlpha(dominant), 255);
    // Over half the pixels, i.e. more than 136,000 of the 272,000.
    EXPECT_GT(counts.value(dominant), image.width() * image.height() / 2);
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1).alpha(), 255);
    const QColor paper = QColor::fromRgba(dominant);
    // Rows 0 to 31 count as the title bar, the rest as content.
    EXPECT_GT(inkPixels(image, 0, 32, paper), 20) << "the title bar's controls";
    EXPECT_GT(inkPixels(image, 32, image.height(), paper), 20) << "the panel's content";
}

struct WidthCase {
    const char *value;
    int width;

    friend void PrintTo(const WidthCase &c, std::ostream *out) { *out << '"' << c.value << '"'; }
};

class DebugWidth : public PanelProcess, public testing::WithParamInterface<WidthCase>
{
};

TEST_P(DebugWidth, SetsTheWindowWidthWithinItsLimits)
{
    // Per the cases: 450.4 becomes 450, 200 rises to 320, 900 falls to 560, and "wide" or " 400"
    // leaves the default 340.
    environment.insert(QStringLiteral("PELMOR_DEBUG_WIDTH"), QString::fromUtf8(GetParam().value));
    EXPECT_EQ(snapshot().size(), QSize(GetParam().width, 800));
}

INSTANTIATE_TEST_SUITE_P(PanelProcess, DebugWidth,
                         testing::Values(WidthCase{"320", 320}, WidthCase{"560", 560}, WidthCase{"450.4", 450},
                                         WidthCase{"200", 320}, WidthCase{"900", 560}, WidthCase{"wide", 340},
                                         WidthCase{" 400", 340}));

TEST_F(PanelProcess, WindowDiagnosticNamesTheWindowsAndTheMenu)
{
    // Present with an empty value, which is what this test expects to switch the diagnostic on.
    environment.insert(QStringLiteral("PELMOR_DEBUG_WINDOW"), QString());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    process.start(QStringLiteral(PELMOR_BINARY), {});
    QByteArray err;
    // Reads until "menu=" appears or 30 s pass without output; one more read of up to 300 ms then
    // catches the rest of that line before the kill.
    while (!err.contains("menu=") && process.waitForReadyRead(30000))
        err += process.readAllStandardError();
    process.waitForReadyRead(300);
    err += process.readAllStandardError();
    process.kill();
    process.waitForFinished();

    // Qt's offscreen platform may say something of its own before.
    static const QRegularExpression line(QStringLiteral("(^|\n)winid=\\d+(,\\d+)*\nmenu=Oxbell\n$"));
    EXPECT_TRUE(line.match(QString::fromUtf8(err)).hasMatch()) << err.toStdString();
}

}
