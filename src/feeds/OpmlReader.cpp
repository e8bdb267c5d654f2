#include "OpmlReader.h"

#include "ExpatEncoding.h"
#include "OpmlWriter.h"

#include <expat.h>

#include <limits>
#include <optional>
#include <memory>

namespace OpmlReader {

namespace {

// Names arrive as "namespace\nlocal name"; names outside any namespace as
// the local name alone.
constexpr XML_Char namespaceSeparator = '\n';

// Lists exported before the project page was a build setting carry their
// marks in this namespace; they keep importing.
constexpr auto formerMarkNamespace = "https://github.com/oxbell/pelmor/opml";

// A name as one line of plain text: a list comes from elsewhere, and a
// line break, a terminal's control sequence (C1 controls such as U+009B)
// or a change of writing direction would let it forge what is printed
// around it.
QString plainLine(const QString &name)
{
    const auto isDirectionControl = [](QChar c) {
        return c == u'\u061c' || c == u'\u200e' || c == u'\u200f' || (c >= u'\u202a' && c <= u'\u202e')
            || (c >= u'\u2066' && c <= u'\u2069');
    };
    QString line;
    line.reserve(name.size());
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            line += u' ';
        else if (!isDirectionControl(c))
            line += c;
    }
    return line.simplified();
}

struct FreeParser {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

class ListReader
{
public:
    explicit ListReader(XML_Parser parser)
        : m_parser(parser)
    {
    }

    void startElement(QString name, const XML_Char **attributes)
    {
        ++m_depth;
        if (m_depth == 1) {
            if (name != QLatin1String("opml"))
                stop(QStringLiteral("not an OPML file"));
            return;
        }
        if (name != QLatin1String("outline")) {
            m_groups.append(enclosingGroup());
            return;
        }
        const auto find = [&](const QString &wanted) -> std::optional<QString> {
            for (const XML_Char **pair = attributes; *pair; pair += 2) {
                if (QString::fromUtf8(pair[0]) == wanted)
                    return QString::fromUtf8(pair[1]).trimmed();
            }
            return std::nullopt;
        };
        const auto attribute = [&](const QString &wanted) { return find(wanted).value_or(QString()); };
        const QString url = attribute(QStringLiteral("xmlUrl"));
        if (url.isEmpty()) {
            // A folder: the feeds directly inside it form its group.
            const QString text = attribute(QStringLiteral("text"));
            m_result.groups.append({
                .name = plainLine(text.isEmpty() ? attribute(QStringLiteral("title")) : text),
                .siteUrl = attribute(QStringLiteral("htmlUrl")),
            });
            m_groups.append(m_result.groups.size() - 1);
            return;
        }
        // Oxbell writes an empty title as it is; other lists may only have a text.
        const std::optional<QString> title = find(QStringLiteral("title"));
        const auto mark = [&](const QString &localName) {
            for (const char *space : {OpmlWriter::markNamespace, formerMarkNamespace}) {
                if (auto value = find(QLatin1String(space) + QLatin1Char(namespaceSeparator) + localName))
                    return *value;
            }
            return QString();
        };
        OpmlFeed feed{
            .url = url,
            .title = plainLine(title ? *title : attribute(QStringLiteral("text"))),
            .siteUrl = attribute(QStringLiteral("htmlUrl")),
            .kind = mark(QStringLiteral("kind")),
            .enabled = mark(QStringLiteral("enabled")) != QLatin1String("false"),
        };
        qsizetype group = enclosingGroup();
        if (group < 0) {
            m_result.groups.append({.feeds = {feed}});
            group = m_result.groups.size() - 1;
        } else {
            m_result.groups[group].feeds.append(feed);
        }
        // Feeds inside a feed's outline are more feeds of the same group,
        // never a company of their own.
        m_groups.append(group);
    }

    void endElement()
    {
        --m_depth;
        if (!m_groups.isEmpty())
            m_groups.removeLast();
    }

    void stop(const QString &error)
    {
        if (m_result.error.isEmpty())
            m_result.error = error;
        XML_StopParser(m_parser, XML_FALSE);
    }

    Reading take() &&
    {
        m_result.groups.removeIf([](const OpmlGroup &group) { return group.feeds.isEmpty(); });
        return std::move(m_result);
    }

    [[nodiscard]] bool stopped() const { return !m_result.error.isEmpty(); }

private:
    qsizetype enclosingGroup() const { return m_groups.isEmpty() ? -1 : m_groups.last(); }

    XML_Parser m_parser;
    int m_depth = 0;
    // For every open element below the root, the group feeds inside it join
    // (its own or the nearest enclosing one), or -1: so nesting costs the
    // same at any depth.
    QList<qsizetype> m_groups;
    Reading m_result;
};

ListReader &reader(void *userData)
{
    return *static_cast<ListReader *>(userData);
}

void XMLCALL startElement(void *userData, const XML_Char *name, const XML_Char **attributes)
{
    reader(userData).startElement(QString::fromUtf8(name), attributes);
}

void XMLCALL endElement(void *userData, const XML_Char *)
{
    reader(userData).endElement();
}

void XMLCALL startDoctype(void *userData, const XML_Char *, const XML_Char *, const XML_Char *, int)
{
    reader(userData).stop(QStringLiteral("the file declares a document type, which OPML does not use"));
}

} // namespace

Reading read(QByteArrayView data)
{
    const std::unique_ptr<XML_ParserStruct, FreeParser> parser(XML_ParserCreateNS(nullptr, namespaceSeparator));
    if (!parser)
        return {.error = QStringLiteral("out of memory")};
    ListReader reader(parser.get());
    XML_SetUserData(parser.get(), &reader);
    XML_SetElementHandler(parser.get(), startElement, endElement);
    XML_SetStartDoctypeDeclHandler(parser.get(), startDoctype);
    XML_SetUnknownEncodingHandler(parser.get(), ExpatEncoding::describe, nullptr);
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);

    // Callers keep documents far below expat's int-sized limit.
    if (data.size() > std::numeric_limits<int>::max())
        return {.error = QStringLiteral("the file is too large")};
    const XML_Status status = XML_Parse(parser.get(), data.data(), static_cast<int>(data.size()), XML_TRUE);
    if (reader.stopped())
        return std::move(reader).take();
    if (status != XML_STATUS_OK) {
        return {.error = QStringLiteral("not well-formed XML (line ")
                    + QString::number(XML_GetCurrentLineNumber(parser.get())) + QStringLiteral(": ")
                    + QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(parser.get()))) + u')'};
    }
    return std::move(reader).take();
}

}
