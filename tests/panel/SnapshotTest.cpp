#include "PelmorProcess.h"

#include <QHash>
#include <QImage>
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

} // namespace

TEST(PanelSnapshot, RendersThePanelHeadlessIntoAPng)
{
    QTemporaryDir directory;
    const QString snapshot = directory.filePath(QStringLiteral("panel.png"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PELMOR_DB"), directory.filePath(QStringLiteral("pelmor.sqlite")));
    environment.insert(QStringLiteral("PELMOR_DEBUG_SNAPSHOT"), snapshot);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), directory.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), directory.path());
    QFile::setPermissions(directory.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const PelmorRun result = runPelmor({}, environment);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

    const QImage image = QImage(snapshot).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(340, 800));

    // A drawn panel, not an empty or unfinished frame: opaque throughout, one
    // background over most of it, and text in the title bar and below it.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    const QList<QRgb> colours = counts.keys();
    const QRgb dominant = *std::ranges::max_element(colours, {}, [&](QRgb colour) { return counts.value(colour); });
    EXPECT_EQ(qAlpha(dominant), 255);
    EXPECT_GT(counts.value(dominant), image.width() * image.height() / 2);
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1).alpha(), 255);
    const QColor paper = QColor::fromRgba(dominant);
    EXPECT_GT(inkPixels(image, 0, 32, paper), 20) << "the title bar's title";
    EXPECT_GT(inkPixels(image, 32, image.height(), paper), 20) << "the panel's content";
}
