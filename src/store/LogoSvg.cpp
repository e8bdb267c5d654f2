#include "LogoSvg.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

namespace Logos {

namespace {

// Larger documents are refused unread; what one draws, copies included,
// may be no larger.
constexpr qint64 largestDrawing = 256 * 1024;
// Icons nest a few groups deep and copy a shape or two.
constexpr int deepestNesting = 64;
constexpr int longestUseChain = 16;

// Elements that draw, run or embed something from outside the document.
bool isForeign(QStringView name)
{
    return name == u"image" || name == u"feImage" || name == u"script" || name == u"foreignObject"
        || name == u"font-face-uri" || name == u"include";
}

// Whether a value names only parts of this document: every url() points to
// an id (`url(#g)`). Style text may import nothing and hides nothing behind
// escapes, which CSS would read as the same words.
bool staysInside(QStringView value, bool isStyle)
{
    if (isStyle && (value.contains(u'\\') || value.contains(u"@import", Qt::CaseInsensitive)))
        return false;
    for (qsizetype at = value.indexOf(u"url(", 0, Qt::CaseInsensitive); at >= 0;
         at = value.indexOf(u"url(", at + 4, Qt::CaseInsensitive)) {
        QStringView target = value.sliced(at + 4).trimmed();
        if (target.startsWith(u'"') || target.startsWith(u'\''))
            target = target.sliced(1).trimmed();
        if (!target.startsWith(u'#'))
            return false;
    }
    return true;
}

// An element as far as its cost is concerned: its own text, children
// included, and the elements its <use> descendants copy.
struct Part {
    qint64 bytes = 0;
    QList<QString> copies;
};

struct Drawing {
    QHash<QString, Part> parts; // by id
    Part root;
};

// Reads the document once; nothing for one that is malformed, nests too
// deep, or reaches outside itself: a document type or a processing
// instruction (a stylesheet's is loaded from wherever it points, local
// files and devices included), or any reference that is not to an id of
// its own.
std::optional<Drawing> read(const QByteArray &data)
{
    QXmlStreamReader reader(data);
    Drawing drawing;
    struct Open {
        QString id;
        qint64 start;
        std::optional<QString> styleText;
        Part part;
    };
    QList<Open> open;
    qint64 tokenStart = 0;
    for (; reader.readNext() != QXmlStreamReader::EndDocument && !reader.hasError();
         tokenStart = reader.characterOffset()) {
        if (reader.isDTD() || reader.isProcessingInstruction())
            return std::nullopt;
        // A style sheet is judged whole, however its text arrives.
        if (reader.isCharacters() && !open.isEmpty() && open.last().styleText)
            open.last().styleText->append(reader.text());
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (isForeign(name) || open.size() >= deepestNesting)
                return std::nullopt;
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                const bool outward = attribute.name() == u"href" && !attribute.value().startsWith(u'#');
                if (outward || !staysInside(attribute.value(), attribute.name() == u"style"))
                    return std::nullopt;
            }
            // The start tag counts: a path's shape is in its attributes.
            Open element{reader.attributes().value(QStringLiteral("id")).toString(), tokenStart, {}, {}};
            if (name == u"style")
                element.styleText.emplace();
            if (name == u"use") {
                for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                    if (attribute.name() == u"href")
                        element.part.copies.append(attribute.value().mid(1).toString());
                }
            }
            open.append(std::move(element));
        } else if (reader.isEndElement()) {
            Open element = open.takeLast();
            if (element.styleText && !staysInside(*element.styleText, true))
                return std::nullopt;
            element.part.bytes = reader.characterOffset() - element.start;
            Part &parent = open.isEmpty() ? drawing.root : open.last().part;
            parent.copies.append(element.part.copies);
            if (!element.id.isEmpty())
                drawing.parts.insert(element.id, std::move(element.part));
        }
    }
    if (reader.hasError())
        return std::nullopt;
    drawing.root.bytes = data.size();
    return drawing;
}

// The bytes a part draws with its copies, up to just beyond the limit;
// nothing for copies that form a loop or a chain too long.
std::optional<qint64> cost(const Drawing &drawing, const Part &part, QHash<QString, qint64> &known, int depth)
{
    if (depth > longestUseChain)
        return std::nullopt;
    qint64 total = part.bytes;
    for (const QString &id : part.copies) {
        if (total > largestDrawing)
            break;
        auto found = known.constFind(id);
        if (found == known.cend()) {
            const auto target = drawing.parts.constFind(id);
            if (target == drawing.parts.cend())
                continue;
            const std::optional<qint64> copied = cost(drawing, *target, known, depth + 1);
            if (!copied)
                return std::nullopt;
            found = known.insert(id, *copied);
        }
        total += *found;
    }
    return total;
}

}

bool isDrawableSvg(const QByteArray &data)
{
    if (data.size() > largestDrawing)
        return false;
    const std::optional<Drawing> drawing = read(data);
    if (!drawing)
        return false;
    QHash<QString, qint64> known;
    const std::optional<qint64> total = cost(*drawing, drawing->root, known, 0);
    return total && *total <= largestDrawing;
}

}
