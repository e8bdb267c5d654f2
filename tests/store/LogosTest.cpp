#include "Logos.h"
#include "QtPrinters.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray encoded(int width, const char *format, QColor colour = Qt::red, int height = 8)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Logos of the shared store, opened once per process on a database in a
// temporary directory that every case of the suite shares.
class LogoFiles : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir directory;
        s_data = directory.filePath("data");
        qputenv("PELMOR_DB", (s_data + "/pelmor.sqlite").toUtf8());
    }

    static inline QString s_data;
    QString logos = s_data + "/logos";
};

} // namespace

TEST_F(LogoFiles, LiveBesideTheDatabase)
{
    EXPECT_EQ(Logos::directory(), logos);
    EXPECT_TRUE(QFileInfo(logos).isDir());
}

TEST_F(LogoFiles, SavingKeepsImagesAtLeastSixteenWideAsPng)
{
    EXPECT_FALSE(Logos::save(encoded(15, "PNG"), "narrow.example"));
    EXPECT_FALSE(QFileInfo::exists(logos + "/narrow.example.png"));
    EXPECT_FALSE(Logos::save("<html>not an image</html>", "html.example"));

    EXPECT_EQ(Logos::save(encoded(16, "JPG"), "wide.example"), "wide.example.png");
    QFile file(logos + "/wide.example.png");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(8).startsWith("\x89PNG"));
    EXPECT_EQ(Logos::image("wide.example.png")->width(), 16);
}

TEST_F(LogoFiles, ASecondSaveReplacesTheFileAndTheCachedImage)
{
    Logos::save(encoded(20, "PNG", Qt::red), "again.example");
    EXPECT_EQ(Logos::image("again.example.png")->pixelColor(0, 0), QColor(Qt::red));
    Logos::save(encoded(24, "PNG", Qt::blue), "again.example");
    EXPECT_EQ(Logos::image("again.example.png")->pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(QImage(logos + "/again.example.png").width(), 24);
}

TEST_F(LogoFiles, AbsencesAreRememberedAndRemovalForgets)
{
    EXPECT_FALSE(Logos::image(""));
    EXPECT_FALSE(Logos::image("missing.example.png"));
    QFile late(logos + "/missing.example.png");
    ASSERT_TRUE(late.open(QIODevice::WriteOnly));
    late.write(encoded(32, "PNG"));
    late.close();
    EXPECT_FALSE(Logos::image("missing.example.png")) << "the disk is not probed again";

    Logos::remove("never.example.png");
    Logos::save(encoded(32, "PNG"), "gone.example");
    Logos::remove("gone.example.png");
    EXPECT_FALSE(QFileInfo::exists(logos + "/gone.example.png"));
    EXPECT_FALSE(Logos::image("gone.example.png"));
}

TEST_F(LogoFiles, NamesThatLeaveTheDirectoryAreRefused)
{
    Logos::directory();
    QFile outside(s_data + "/precious.png");
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(encoded(32, "PNG"));
    outside.close();
    Logos::remove("../precious.png");
    EXPECT_TRUE(outside.exists());
    EXPECT_FALSE(Logos::image("../precious.png"));
    EXPECT_FALSE(Logos::save(encoded(32, "PNG"), "../precious"));
}

// What a site may answer for its icon. Logos are kept at most 256 on a side;
// formats an icon does not come in, absurd sizes and SVG that names other
// files are refused. This process has no QGuiApplication, so SVG (whose text
// would need fonts) is refused too, never a crash.
TEST_F(LogoFiles, HostileIconsAreRefusedOrScaledDown)
{
    const QByteArray svgText = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                               R"(<text x="4" y="40">Acme</text></svg>)";
    const QByteArray svgImage = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                                R"(width="64" height="64"><image xlink:href="/usr/share/pixmaps/debian-logo.png" )"
                                R"(width="64" height="64"/></svg>)";
    const struct {
        const char *name;
        QByteArray data;
        QSize saved; // empty: refused
    } cases[] = {
        {"a JPEG of 4000 by 1000", encoded(4000, "JPG", Qt::red, 1000), {256, 64}},
        {"a PNG of 2000 by 2000", encoded(2000, "PNG", Qt::red, 2000), {256, 256}},
        {"a BMP at its size", encoded(48, "BMP", Qt::red, 48), {48, 48}},
        {"a TIFF", encoded(64, "TIFF", Qt::red, 64), {}},
        {"a PNG 9000 wide", encoded(9000, "PNG", Qt::red, 2), {}},
        {"an SVG with text", svgText, {}},
        {"an SVG drawing a local file", svgImage, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.data.isEmpty());
        const std::optional<QString> saved = Logos::save(c.data, "hostile.example");
        if (c.saved.isEmpty()) {
            EXPECT_FALSE(saved);
            continue;
        }
        ASSERT_EQ(saved, "hostile.example.png");
        EXPECT_EQ(QImage(logos + "/hostile.example.png").size(), c.saved);
        EXPECT_EQ(Logos::image(*saved)->size(), c.saved);
    }
}
