#include "Logos.h"

#include "LogoFrames.h"
#include "LogoSvg.h"
#include "Store.h"
#include "StoreLog.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QCache>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMutex>
#include <QtConcurrentRun>

#include <algorithm>

namespace Logos {

namespace {

// Loaded images by file name; an empty value records a file that could not
// be loaded, so views asking on every redraw never probe the disk again.
// Bounded by the images' bytes: the least recently asked go first.
QMutex lock;
QCache<QString, std::optional<QImage>> cache(32 * 1024 * 1024);

void remember(const QString &name, const std::optional<QImage> &image)
{
    const QMutexLocker locker(&lock);
    cache.insert(name, new std::optional<QImage>(image), image ? qMax(image->sizeInBytes(), qsizetype(1)) : 1);
}

// What a site icon comes in; anything else is not taken for a logo.
const QByteArrayList acceptedFormats{"png", "jpeg", "gif", "ico", "webp", "svg", "bmp"};
// Formats read straight at the saved size, a few lines at a time: the whole
// image is never in memory, so a large one costs little more than a small.
const QByteArrayList scaledWhileRead{"png", "jpeg", "svg"};
// Logos are shown at most a few dozen points wide.
constexpr int savedSide = 256;
// Declared sizes beyond these are absurd for an icon. The other formats are
// decoded whole, four bytes a pixel, before they are scaled: a social-sharing
// image fits, in at most 8 MB.
constexpr int largestSide = 8192;
constexpr qint64 largestWholeArea = 2048 * 1024;

// An SVG is drawn only where fonts are at hand (its text needs the fonts of
// a QGuiApplication) and only when it is one this program draws.
bool isUsableSvg(const QByteArray &data)
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr && isDrawableSvg(data);
}

// Whether decoding an image of this size costs what an icon may.
bool isBounded(QSize size, bool decodedWhole)
{
    return size.isValid() && size.width() <= largestSide && size.height() <= largestSide
        && (!decodedWhole || qint64(size.width()) * size.height() <= largestWholeArea);
}

// The size decoding will make, judged before anything is decoded: the one
// the bytes declare, but for an icon file, whose directory may say 16 by 16
// of a PNG frame that is thousands wide, every frame's own.
std::optional<QSize> sizeToDecode(QImageReader &reader, const QByteArray &data)
{
    const QByteArray format = reader.format();
    if (format != "ico")
        return reader.size();
    const std::optional<QList<QSize>> frames = iconFrameSizes(data);
    if (!frames || !std::ranges::all_of(*frames, [](QSize size) { return isBounded(size, true); }))
        return std::nullopt;
    return frames->first(); // the frame Qt reads
}

// The logo in the bytes, at most savedSide on a side, or nothing.
std::optional<QImage> decode(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (!acceptedFormats.contains(format) || (format == "svg" && !isUsableSvg(data)))
        return std::nullopt;
    const std::optional<QSize> size = sizeToDecode(reader, data);
    if (!size || size->width() < 16 || !isBounded(*size, !scaledWhileRead.contains(format)))
        return std::nullopt;
    const QSize declared = *size;
    if (declared.width() > savedSide || declared.height() > savedSide)
        reader.setScaledSize(declared.scaled(savedSide, savedSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

// Names come from company domains and stored rows; one that could reach
// outside the logos directory is never used.
bool isSafe(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && name != u"." && name != u"..";
}

QString pathOf(const QString &name)
{
    return directory() + u'/' + name;
}

}

QString directory()
{
    // Beside the database, so that a database moved by PELMOR_DB never
    // shares (and overwrites) the user's own logos.
    const QString logos = QFileInfo(Store::shared().path()).absolutePath() + QStringLiteral("/logos");
    QDir().mkpath(logos);
    return logos;
}

std::optional<QString> save(const QByteArray &data, const QString &domain)
{
    const std::optional<QImage> decoded = decode(data);
    if (!decoded)
        return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !decoded->save(&buffer, "PNG"))
        return std::nullopt;

    const QString name = domain + QStringLiteral(".png");
    if (!isSafe(domain))
        return std::nullopt;
    QFile file(pathOf(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(png) != png.size()) {
        qCWarning(lcStore).noquote() << "could not write the logo" << file.fileName() << ":" << file.errorString();
        return std::nullopt;
    }
    file.close();
    remember(name, decoded);
    return name;
}

QCoro::Task<std::optional<QString>> saveInBackground(QByteArray data, QString domain)
{
    // Named first: GCC 12 destroys some temporaries inside co_await twice.
    QFuture<std::optional<QString>> saving
        = QtConcurrent::run([data = std::move(data), domain = std::move(domain)] { return save(data, domain); });
    co_return co_await saving;
}

std::optional<QImage> image(const QString &name)
{
    if (!isSafe(name))
        return std::nullopt;
    {
        const QMutexLocker locker(&lock);
        if (const std::optional<QImage> *found = cache.object(name))
            return *found;
    }
    std::optional<QImage> loaded;
    if (QImage fromDisk(pathOf(name)); !fromDisk.isNull())
        loaded = fromDisk;
    remember(name, loaded);
    return loaded;
}

void remove(const QString &name)
{
    if (!isSafe(name))
        return;
    remember(name, std::nullopt);
    QFile::remove(pathOf(name));
}

}
