#include "LogoFrames.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace Logos {

namespace {

constexpr qsizetype directorySize = 6;
constexpr qsizetype entrySize = 16;
// A bitmap frame's header: its own width and its height, which counts the
// colour image and its mask.
constexpr qsizetype bitmapHeaderSize = 12;
const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);

quint16 word(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 doubleWord(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

// A bitmap frame is as large as its directory entry says, or as its own
// header says where the entry's byte cannot tell (0 stands for 256 or more).
QSize bitmapSize(const QByteArray &frame, quint8 entryWidth, quint8 entryHeight)
{
    const auto width = static_cast<qint32>(doubleWord(frame, 4));
    const auto height = static_cast<qint32>(doubleWord(frame, 8)) / 2;
    return {entryWidth != 0 ? entryWidth : width, entryHeight != 0 ? entryHeight : height};
}

QSize pngSize(const QByteArray &frame)
{
    QBuffer buffer;
    buffer.setData(frame);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "png").size();
}

}

std::optional<QList<QSize>> iconFrameSizes(const QByteArray &data)
{
    if (data.size() < directorySize || word(data, 0) != 0 || (word(data, 2) != 1 && word(data, 2) != 2))
        return std::nullopt;
    const quint16 count = word(data, 4);
    if (count == 0 || data.size() < directorySize + count * entrySize)
        return std::nullopt;
    QList<QSize> sizes;
    sizes.reserve(count);
    for (qsizetype entry = directorySize; entry < directorySize + count * entrySize; entry += entrySize) {
        const qint64 length = doubleWord(data, entry + 8);
        const qint64 offset = doubleWord(data, entry + 12);
        if (length < bitmapHeaderSize || offset + length > data.size())
            return std::nullopt;
        const QByteArray frame = QByteArray::fromRawData(data.constData() + offset, length);
        const QSize size = frame.startsWith(pngSignature)
                             ? pngSize(frame)
                             : bitmapSize(frame, quint8(data[entry]), quint8(data[entry + 1]));
        if (!size.isValid())
            return std::nullopt;
        sizes.append(size);
    }
    return sizes;
}

}
