#include "SearchQuery.h"

#include <QSet>

#include <optional>

namespace {

// Text without a letter or digit holds no word the index knows.
bool holdsWord(QStringView text)
{
    return !SearchQuery::wordSpans(text).isEmpty();
}

// A string in FTS5's language: its quotes doubled, so it is only text.
QString quoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

// The typed text with every control character a space: FTS5 ends a string
// at a NUL, and line breaks and C1 controls only ever separate words.
QString withoutControls(QStringView typed)
{
    QString text = typed.toString();
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return text;
}

}

SearchQuery::SearchQuery(QStringView typedText)
{
    const QString typed = withoutControls(typedText);
    QSet<QString> seen;
    // Words and phrases count alike: each is one more pass over the index.
    const auto take = [&](QStringList &terms, QString term) {
        const QString key = folded(term);
        if (seen.contains(key))
            return;
        seen.insert(key);
        if (m_words.size() + m_phrases.size() < maxTerms)
            terms.append(std::move(term));
        else
            ++m_ignoredTerms;
    };
    qsizetype position = 0;
    while (position < typed.size()) {
        if (typed[position] == u'"') {
            // A phrase runs to the next quote, or to the end when unclosed.
            const qsizetype close = typed.indexOf(u'"', position + 1);
            const qsizetype end = close < 0 ? typed.size() : close;
            const QString phrase = typed.sliced(position + 1, end - position - 1).simplified();
            if (holdsWord(phrase))
                take(m_phrases, phrase);
            position = end + 1;
        } else if (typed[position].isSpace()) {
            ++position;
        } else {
            qsizetype end = position;
            while (end < typed.size() && !typed[end].isSpace() && typed[end] != u'"')
                ++end;
            const QString word = typed.sliced(position, end - position);
            if (holdsWord(word))
                take(m_words, word);
            position = end;
        }
    }
}

QString SearchQuery::matchExpression() const
{
    QStringList terms;
    for (const QString &phrase : m_phrases)
        terms.append(quoted(phrase));
    for (const QString &word : m_words)
        terms.append(quoted(word) + u'*');
    return terms.join(u' ');
}

QString SearchQuery::folded(QStringView text)
{
    QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    decomposed.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return decomposed.toCaseFolded();
}

QList<std::pair<qsizetype, qsizetype>> SearchQuery::wordSpans(QStringView text)
{
    QList<std::pair<qsizetype, qsizetype>> spans;
    std::optional<qsizetype> start;
    for (qsizetype at = 0, next = 0; at < text.size(); at = next) {
        char32_t c = text[at].unicode();
        next = at + 1;
        if (QChar::isHighSurrogate(c) && next < text.size() && text[next].isLowSurrogate())
            c = QChar::surrogateToUcs4(text[at], text[next++]);
        const bool inWord = QChar::isLetterOrNumber(c);
        if (inWord && !start)
            start = at;
        else if (!inWord && start)
            spans.append({*std::exchange(start, std::nullopt), at});
    }
    if (start)
        spans.append({*start, text.size()});
    return spans;
}
