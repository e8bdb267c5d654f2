/*
 * Tests the logo store, where Logos::save decodes a site's image, refuses unsafe or unsupported
 * data, scales it to at most 256 on a side and writes it as name.png. Logos::image serves the
 * result from a cache that also remembers misses. LogoFiles sets PELMOR_DB once per suite to a
 * shared temporary directory before any case touches Logos, so every case sees the same logos
 * directory and cache, and each case picks its own file names. Two plain tests feed whole
 * documents to Logos::isDrawableSvg, which decides whether an SVG logo may be drawn.
 */
#include "LogoSvg.h"
#include "Logos.h"
#include "QtPrinters.h"

#include <QBuffer>
#include <QDataStream>
#include <QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Fills a width by height image with one colour and encodes it with the named Qt writer; a format
// with no writer plugin yields empty bytes. Height defaults to 8, so encoded(16, "JPG") is a 16 by
// 8 JPEG.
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

// One frame of a hand-built icon. The one-byte sizes go into its directory entry and need not
// match the embedded image, which is how the hostile cases lie about a frame.
struct IconFrame {
    quint8 declaredWidth;
    quint8 declaredHeight;
    QByteArray image;
};

// An icon file holding the frames, each declared as given.
QByteArray icon(const QList<IconFrame> &frames, quint32 offsetShift = 0)
{
    // Builds an ICO file: a 6-byte header (reserved 0, type 1 for icon, frame count), then one
    // 16-byte entry per frame, then the frames' data back to back.
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(frames.size());
    // Data begins after all entries, so a lone frame starts at 6 + 16 = 22. offsetShift pushes
    // every entry's offset forward without moving the data, so a shift of 64 points a lone frame
    // past the end of the file.
    auto offset = quint32(6 + 16 * frames.size()) + offsetShift;
    for (const IconFrame &frame : frames) {
        // Each entry holds width, height, no palette, reserved, 1 plane, 32 bits per pixel, the
        // data's length and its offset.
        out << frame.declaredWidth << frame.declaredHeight << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(frame.image.size()) << offset;
        offset += quint32(frame.image.size());
    }
    // Frames are written in the same order as the entries, so with no shift each offset lands on
    // its own frame.
    for (const IconFrame &frame : frames)
        out.writeRawData(frame.image.constData(), int(frame.image.size()));
    return file;
}

// Logos of the shared store, opened once per process on a database in a
// temporary directory that every case of the suite shares.
class LogoFiles : public testing::Test
{
protected:
    // Runs once before the suite's first case. The directory is a function-local static, so it
    // outlives every case. The data subdirectory is not made here; Logos::directory() has to
    // create data/logos beside the database file named in PELMOR_DB.
    static void SetUpTestSuite()
    {
        static QTemporaryDir directory;
        s_data = directory.filePath("data");
        qputenv("PELMOR_DB", (s_data + "/pelmor.sqlite").toUtf8());
    }

    static inline QString s_data;
    // Built per case when the fixture is constructed, which happens after SetUpTestSuite has
    // filled s_data.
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
    // Fifteen pixels wide is one short of the smallest width kept, and a refused save writes no
    // file. HTML decodes as no image at all.
    EXPECT_FALSE(Logos::save(encoded(15, "PNG"), "narrow.example"));
    EXPECT_FALSE(QFileInfo::exists(logos + "/narrow.example.png"));
    EXPECT_FALSE(Logos::save("<html>not an image</html>", "html.example"));

    // The JPEG is decoded and written again as PNG, with .png appended to the given name whatever
    // the input format; the first bytes must be the PNG signature.
    EXPECT_EQ(Logos::save(encoded(16, "JPG"), "wide.example"), "wide.example.png");
    QFile file(logos + "/wide.example.png");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(8).startsWith("\x89PNG"));
    EXPECT_EQ(Logos::image("wide.example.png")->width(), 16);
}

TEST_F(LogoFiles, ASecondSaveReplacesTheFileAndTheCachedImage)
{
    // Widths 20 and 24 and two colours tell the saves apart: both the file on disk and the cached
    // image must show the second save.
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
    // Written behind Logos' back, so only a fresh look at the disk could find it.
    QFile late(logos + "/missing.example.png");
    ASSERT_TRUE(late.open(QIODevice::WriteOnly));
    late.write(encoded(32, "PNG"));
    late.close();
    EXPECT_FALSE(Logos::image("missing.example.png")) << "the disk is not probed again";

    // Removing a name that was never saved must pass quietly.
    Logos::remove("never.example.png");
    Logos::save(encoded(32, "PNG"), "gone.example");
    Logos::remove("gone.example.png");
    EXPECT_FALSE(QFileInfo::exists(logos + "/gone.example.png"));
    // Removal drops the cached image too, so no stale copy is served.
    EXPECT_FALSE(Logos::image("gone.example.png"));
}

TEST_F(LogoFiles, NamesThatLeaveTheDirectoryAreRefused)
{
    // Called first so that the data directory exists, because QFile does not create the parent
    // directory of a file it opens for writing.
    Logos::directory();
    QFile outside(s_data + "/precious.png");
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(encoded(32, "PNG"));
    outside.close();
    // Each relative name climbs out of logos into data, where precious.png lies. Removal must
    // leave it, reading must not load it, and saving must not write data/precious.png.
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
    // saved is the size the kept logo must have. Longer sides are scaled down to 256 with the
    // aspect kept, so 4000 by 1000 becomes 256 by 64 and 2000 by 2000 becomes 256 by 256, while a
    // 48 by 48 image stays as it is.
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
        // Decoded whole before it is scaled, so held to a smaller area.
        {"a WebP of 2000 by 500", encoded(2000, "WEBP", Qt::red, 500), {256, 64}},
        {"a WebP of 2000 by 1200", encoded(2000, "WEBP", Qt::red, 1200), {}},
        {"an icon of bitmaps", encoded(48, "ICO", Qt::red, 48), {48, 48}},
        {"an icon of a PNG", icon({{32, 32, encoded(32, "PNG", Qt::red, 32)}}), {32, 32}},
        {"an icon declaring 16 by 16 of a PNG of 3000 by 1000", icon({{16, 16, encoded(3000, "PNG", Qt::red, 1000)}}), {}},
        {"an icon whose second frame is a large PNG",
         icon({{32, 32, encoded(32, "PNG", Qt::red, 32)}, {16, 16, encoded(3000, "PNG", Qt::red, 1000)}}), {}},
        {"an icon whose frame lies past its end", icon({{32, 32, encoded(32, "PNG", Qt::red, 32)}}, 64), {}},
        {"an SVG with text", svgText, {}},
        {"an SVG drawing a local file", svgImage, {}},
    };
    // Every case saves under the same name, so each accepted case replaces the file and cached
    // image of the one before; the checks run right after that case's own save.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // With no writer plugin for the format the data would be empty, and a refusal expectation
        // would then pass for the wrong reason.
        ASSERT_FALSE(c.data.isEmpty());
        const std::optional<QString> saved = Logos::save(c.data, "hostile.example");
        if (c.saved.isEmpty()) {
            EXPECT_FALSE(saved);
            continue;
        }
        ASSERT_EQ(saved, "hostile.example.png");
        // Both the kept file and the cached image must have the expected size.
        EXPECT_EQ(QImage(logos + "/hostile.example.png").size(), c.saved);
        EXPECT_EQ(Logos::image(*saved)->size(), c.saved);
    }
}

// Decoding a large icon takes a while; the thread that asked goes on with its
// events meanwhile and is answered on its own thread.
TEST_F(LogoFiles, SavingInTheBackgroundLeavesTheCallingThreadFree)
{
    // Varied pixels keep the PNG from compressing to almost nothing, so decoding its 5000 by 5000
    // pixels takes real time.
    QImage image(5000, 5000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x * y) % 256);
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    // Frees roughly 100 MB of pixels (5000 × 5000 × 4 bytes) before the save decodes its own copy.
    image = QImage();

    std::optional<QString> saved;
    // Queued before the save starts: it runs meanwhile only if the save
    // leaves the calling thread to its events.
    bool servedMeanwhile = false;
    // If the save blocked until it was done, saved would already hold a value when this timer
    // fired, and servedMeanwhile would stay false.
    QTimer::singleShot(0, [&] { servedMeanwhile = !saved.has_value(); });
    Qt::HANDLE answeredOn = nullptr;
    // waitFor runs an event loop on this thread until the coroutine finishes. The thread id is
    // taken after co_await resumes, where the answer is handled.
    QCoro::waitFor([&]() -> QCoro::Task<> {
        saved = co_await Logos::saveInBackground(data, "large.example");
        answeredOn = QThread::currentThreadId();
    }());

    EXPECT_EQ(saved, "large.example.png");
    EXPECT_EQ(answeredOn, QThread::currentThreadId());
    EXPECT_TRUE(servedMeanwhile) << "the calling thread was held up while the icon was decoded";
    // The 5000-pixel square is scaled down to the 256 limit.
    EXPECT_EQ(Logos::image("large.example.png")->size(), QSize(256, 256));
}

// What an SVG icon may be: the work of drawing it is judged from the
// document, copies included, before anything is drawn.
TEST(LogoSvg, OnlyBoundedSelfContainedDrawingsAreDrawn)
{
    // Both the SVG and the XLink namespaces are declared, so bodies can use xlink:href as well as
    // plain href.
    const QByteArray open = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                            R"(width="64" height="64">)";
    // A path of 2000 coordinate pairs, each coordinate below 64, under id p so that later bodies
    // can copy it.
    QByteArray longPath = R"(<path id="p" d="M0 0)";
    for (int i = 0; i < 2000; ++i)
        longPath += ' ' + QByteArray::number(i % 64) + ' ' + QByteArray::number(i * 7 % 64);
    longPath += R"("/>)";
    // Ten copies of ten copies of ... a square: 10^6 squares.
    QByteArray nested = R"(<defs><rect id="g0" width="1" height="1"/>)";
    // Level n is a group of ten uses of level n - 1: g1 draws 10 squares, g2 draws 100 and g6
    // draws a million, while the text grows by only about a dozen elements per level.
    for (int level = 1; level <= 6; ++level) {
        nested += "<g id=\"g" + QByteArray::number(level) + "\">";
        for (int copy = 0; copy < 10; ++copy)
            nested += "<use xlink:href=\"#g" + QByteArray::number(level - 1) + "\"/>";
        nested += "</g>";
    }
    nested += R"(</defs><use xlink:href="#g6"/>)";

    const struct {
        const char *name;
        QByteArray body;
        bool drawn;
    } cases[] = {
        {"shapes", R"(<rect width="64" height="64" fill="teal"/><circle cx="32" cy="32" r="9"/>)", true},
        {"a shape and a few copies", longPath + R"(<use xlink:href="#p"/><use href="#p"/>)", true},
        {"text", R"(<text x="4" y="40">Acme</text>)", true},
        {"a long path copied a thousand times", longPath + QByteArray(R"(<use xlink:href="#p"/>)").repeated(1000), false},
        {"copies of copies", nested, false},
        {"copies that copy each other", R"(<g id="a"><use href="#b"/></g><g id="b"><use href="#a"/></g>)", false},
        {"an image of a local file", R"(<image xlink:href="/usr/share/pixmaps/debian-logo.png" width="9" height="9"/>)", false},
        {"an image by address", R"(<svg:image xmlns:svg="http://www.w3.org/2000/svg" href="http://127.0.0.1/p.png"/>)", false},
        {"a filter image", R"(<filter id="f"><feImage href="/etc/passwd"/></filter>)", false},
        {"groups nested a hundred deep", QByteArray("<g>").repeated(100) + QByteArray("</g>").repeated(100), false},
        {"a document larger than an icon", QByteArray(R"(<rect width="1" height="1"/>)").repeated(10000), false},
        {"malformed", R"(<rect width="64" height="64">)", false},
    };
    // Each body is wrapped in the same opening and closing tags; the malformed case leaves its
    // rect unclosed inside them.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Logos::isDrawableSvg(open + c.body + "</svg>"), c.drawn);
    }
}

// A logo names nothing outside itself: every way a document can point at a
// file, a device or an address is refused before Qt's reader sees it, while
// references to its own parts are drawn.
TEST(LogoSvg, NothingOutsideTheDocumentIsReached)
{
    // Defines gradient g so that fills and styles by url(#g) point at something inside the
    // document.
    const QByteArray open = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                            R"(width="64" height="64"><defs><linearGradient id="g"/></defs>)";
    const QByteArray shape = R"(<rect id="r" width="64" height="64"/>)";
    // prolog goes before the svg element, where XML declarations, processing instructions and a
    // document type may stand.
    const struct {
        const char *name;
        QByteArray prolog;
        QByteArray body;
        bool drawn;
    } cases[] = {
        {"the XML declaration", R"(<?xml version="1.0" encoding="UTF-8"?>)", shape, true},
        {"a copy, a fill and a style by id", {},
         shape + R"x(<use href="#r"/><circle r="4" fill="url(#g)" style="stroke: url( '#g' )"/>)x", true},
        {"a style sheet of its own", {}, R"x(<style>rect { fill: url("#g") }</style>)x" + shape, true},
        {"a style sheet device", R"(<?xml-stylesheet type="text/css" href="/dev/zero"?>)", shape, false},
        {"a style sheet file after the declaration",
         R"(<?xml version="1.0"?><?xml-stylesheet type="text/css" href="style.css"?>)", shape, false},
        {"any other instruction", "<?render fast?>", shape, false},
        {"a document type", "<!DOCTYPE svg>", shape, false},
        {"a copy from another file", {}, shape + R"(<use xlink:href="other.svg#r"/>)", false},
        {"a copy from an address", {}, shape + R"(<use href="http://127.0.0.1/a.svg#r"/>)", false},
        {"a gradient from another file", {}, R"(<linearGradient id="h" href="/etc/g.svg#g"/>)" + shape, false},
        {"a fill from a file", {}, R"x(<rect width="9" height="9" fill="url(/dev/zero#g)"/>)x", false},
        {"a style attribute by address", {}, R"x(<rect width="9" height="9" style="fill:url('http://127.0.0.1/')"/>)x", false},
        {"an imported style sheet", {}, R"(<style>@import "/dev/zero";</style>)" + shape, false},
        {"a style sheet reaching out", {}, "<style>rect { fill: url(file:///dev/zero) }</style>" + shape, false},
        {"a style sheet split by a reference", {}, "<style>rect { fill: ur&#108;(/dev/zero) }</style>" + shape, false},
        {"an escaped style sheet", {}, R"(<style>rect { fill: \75rl(/dev/zero) }</style>)" + shape, false},
        {"a font file", {}, R"(<font-face><font-face-src><font-face-uri href="#f"/></font-face-src></font-face>)", false},
        {"a script", {}, "<script>alert(1)</script>", false},
        {"foreign content", {}, R"(<foreignObject width="9" height="9"/>)", false},
        {"an included file", {}, R"(<xi:include xmlns:xi="http://www.w3.org/2001/XInclude" href="/etc/passwd"/>)", false},
        {"a link away", {}, R"(<a href="https://example.com/">)" + shape + "</a>", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Logos::isDrawableSvg(c.prolog + open + c.body + "</svg>"), c.drawn);
    }
}
