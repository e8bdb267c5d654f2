/*
 * Serializes groups into an OPML 2.0 document with QXmlStreamWriter. A fixed head title comes
 * first, then under body one outline per group, named by its text with an optional htmlUrl,
 * holding one empty outline per feed. Each feed outline carries type, text, title, xmlUrl and the
 * two namespaced marks. Text fields pass through xmlText to drop characters XML 1.0 cannot hold. A
 * group with no feeds is still written, as an outline with nothing inside.
 */
#include "OpmlWriter.h"

#include <QXmlStreamWriter>

namespace OpmlWriter {

namespace {

// XML 1.0 cannot carry most control characters, escaped or not; they go.
QString xmlText(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 ? (u != 0xFFFE && u != 0xFFFF) : (u == 0x9 || u == 0xA || u == 0xD))
            clean.append(c);
    }
    return clean;
}

} // namespace

QByteArray write(const QList<OpmlGroup> &groups)
{
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    // Declared before the root element, so the root carries the "pelmor" prefix once and every
    // namespaced attribute below reuses it.
    xml.writeNamespace(QString::fromLatin1(markNamespace), QStringLiteral("pelmor"));
    xml.writeStartElement(QStringLiteral("opml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("head"));
    xml.writeTextElement(QStringLiteral("title"), QStringLiteral("Oxbell companies"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("body"));
    for (const OpmlGroup &group : groups) {
        xml.writeStartElement(QStringLiteral("outline"));
        xml.writeAttribute(QStringLiteral("text"), xmlText(group.name));
        if (!group.siteUrl.isEmpty())
            xml.writeAttribute(QStringLiteral("htmlUrl"), xmlText(group.siteUrl));
        for (const OpmlFeed &feed : group.feeds) {
            // Readers show the text; the title keeps what Oxbell stored, even empty.
            xml.writeEmptyElement(QStringLiteral("outline"));
            xml.writeAttribute(QStringLiteral("type"), QStringLiteral("rss"));
            xml.writeAttribute(QStringLiteral("text"), xmlText(feed.title.isEmpty() ? feed.url : feed.title));
            xml.writeAttribute(QStringLiteral("title"), xmlText(feed.title));
            xml.writeAttribute(QStringLiteral("xmlUrl"), xmlText(feed.url));
            xml.writeAttribute(QString::fromLatin1(markNamespace), QStringLiteral("kind"), feed.kind);
            xml.writeAttribute(QString::fromLatin1(markNamespace), QStringLiteral("enabled"),
                               feed.enabled ? QStringLiteral("true") : QStringLiteral("false"));
        }
        // Closes the group's outline; the feed outlines were empty elements and need no end call.
        xml.writeEndElement();
    }
    // Also closes the body and opml elements still open.
    xml.writeEndDocument();
    return document;
}

}
