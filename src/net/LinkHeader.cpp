/*
 * Parses Link header fields into HttpLink values. linksIn picks every field named Link, whatever
 * its case, decodes it as UTF-8 and hands it to a LinkReader, which walks the text with one cursor
 * and appends to the shared list. A link that fails to parse is dropped by skipping to the next
 * comma outside quotes, so the links after it still arrive.
 */
#include "LinkHeader.h"

namespace {

// Reads one field value: links separated by commas, each a <target> and
// parameters after semicolons, values as tokens or quoted strings.
class LinkReader
{
public:
    explicit LinkReader(QStringView text)
        : m_text(text)
    {
    }

    void readInto(QList<HttpLink> &links)
    {
        // Each turn starts at a link once separators and blanks are passed, so "<a>, , <b>" yields
        // two links and a trailing comma just ends the loop.
        while (skip(u", \t")) {
            if (auto link = readLink())
                links.append(std::move(*link));
            else
                skipPastComma();
        }
    }

private:
    std::optional<HttpLink> readLink()
    {
        // Reached only after skip found a character, so this index is inside the text.
        if (m_text[m_position] != u'<')
            return std::nullopt;
        const qsizetype close = m_text.indexOf(u'>', m_position + 1);
        if (close < 0)
            return std::nullopt;
        HttpLink link{m_text.sliced(m_position + 1, close - m_position - 1).trimmed().toString(), {}};
        m_position = close + 1;
        while (skip(u" \t") && m_text[m_position] == u';') {
            ++m_position;
            skip(u" \t");
            const QString name = readToken().toLower();
            QString value;
            if (skip(u" \t") && m_text[m_position] == u'=') {
                ++m_position;
                skip(u" \t");
                // A parameter without "=", as in "; crossorigin", keeps an empty value; a quoted
                // value is read with its escapes undone.
                value = atEnd() || m_text[m_position] != u'"' ? readToken() : readQuoted();
            }
            if (!name.isEmpty())
                link.parameters.append({name, value});
        }
        // Anything but a comma after the parameters, as in "<a> x", rejects the whole link.
        if (!atEnd() && m_text[m_position] != u',')
            return std::nullopt;
        return link;
    }

    // Up to the next separator, trimmed.
    QString readToken()
    {
        const qsizetype start = m_position;
        while (!atEnd() && !QStringView(u";,=").contains(m_text[m_position]))
            ++m_position;
        return m_text.sliced(start, m_position - start).trimmed().toString();
    }

    // A quoted string, backslash escapes undone; an unclosed one runs to the end.
    QString readQuoted()
    {
        QString value;
        for (++m_position; !atEnd() && m_text[m_position] != u'"'; ++m_position) {
            // A backslash in the very last position is kept as itself.
            if (m_text[m_position] == u'\\' && m_position + 1 < m_text.size())
                ++m_position;
            value.append(m_text[m_position]);
        }
        if (!atEnd())
            ++m_position;
        return value;
    }

    // Past the next comma outside quotes, where the next link begins.
    void skipPastComma()
    {
        bool quoted = false;
        for (; !atEnd(); ++m_position) {
            const QChar c = m_text[m_position];
            if (c == u'"')
                quoted = !quoted;
            else if (c == u'\\' && quoted)
                ++m_position;
            else if (c == u',' && !quoted)
                break;
        }
    }

    // Skips the given characters; false at the end of the text.
    bool skip(QStringView characters)
    {
        while (!atEnd() && characters.contains(m_text[m_position]))
            ++m_position;
        return !atEnd();
    }

    [[nodiscard]] bool atEnd() const { return m_position >= m_text.size(); }

    QStringView m_text;
    qsizetype m_position = 0;
};

}

std::optional<QString> HttpLink::parameter(QStringView name) const
{
    // Keys are stored lower-cased and compared exactly, so name must be lower-case: "rel" finds
    // rel=next, "Rel" finds nothing.
    for (const auto &[key, value] : parameters) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

QList<HttpLink> linksIn(const HttpHeaders &headers)
{
    QList<HttpLink> links;
    for (const auto &[name, value] : headers) {
        if (QByteArrayView(name).compare("Link", Qt::CaseInsensitive) != 0)
            continue;
        const QString text = QString::fromUtf8(value);
        // The reader holds a view into text, which lives until the end of this statement.
        LinkReader(text).readInto(links);
    }
    return links;
}
