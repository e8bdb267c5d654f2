#include "SearchQuery.h"

#include <algorithm>

namespace {

// Text without a letter or digit holds no word the index knows.
bool holdsWord(QStringView text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.isLetterOrNumber(); });
}

// A string in FTS5's language: its quotes doubled, so it is only text.
QString quoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

}

SearchQuery::SearchQuery(QStringView typed)
{
    qsizetype position = 0;
    while (position < typed.size()) {
        if (typed[position] == u'"') {
            // A phrase runs to the next quote, or to the end when unclosed.
            const qsizetype close = typed.indexOf(u'"', position + 1);
            const qsizetype end = close < 0 ? typed.size() : close;
            const QString phrase = typed.sliced(position + 1, end - position - 1).toString().simplified();
            if (holdsWord(phrase))
                m_phrases.append(phrase);
            position = end + 1;
        } else if (typed[position].isSpace()) {
            ++position;
        } else {
            qsizetype end = position;
            while (end < typed.size() && !typed[end].isSpace() && typed[end] != u'"')
                ++end;
            const QStringView word = typed.sliced(position, end - position);
            if (holdsWord(word))
                m_words.append(word.toString());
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
