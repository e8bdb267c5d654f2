#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// What a user typed to find stored items, read as data: words, each matched
// as the start of a word, and "quoted phrases", matched as they stand; all of
// them must occur. Case and accents never matter. Signs and operators a user
// may type (a stray quote, NEAR(, *, -) are only text, and control
// characters only separate words, so no input can make the index's query
// language fail. A search costs in proportion to its terms: repeats are
// dropped and only the first `maxTerms` are kept.
class SearchQuery
{
public:
    static constexpr qsizetype maxTerms = 32;

    SearchQuery() = default;
    explicit SearchQuery(QStringView typed);

    // True when nothing searchable was typed: such a query matches nothing.
    [[nodiscard]] bool isEmpty() const { return m_words.isEmpty() && m_phrases.isEmpty(); }

    [[nodiscard]] const QStringList &words() const { return m_words; }
    [[nodiscard]] const QStringList &phrases() const { return m_phrases; }
    // How many distinct words and phrases were left out beyond maxTerms.
    [[nodiscard]] qsizetype ignoredTerms() const { return m_ignoredTerms; }

    // The query in FTS5's language: every word and phrase a quoted string,
    // each word followed by * for its prefix.
    [[nodiscard]] QString matchExpression() const;

    // Text as the index compares it: case folded, accents removed.
    static QString folded(QStringView text);
    // Where a text's words begin and end, as the index splits them: runs of
    // letters and digits of any plane.
    static QList<std::pair<qsizetype, qsizetype>> wordSpans(QStringView text);

private:
    QStringList m_words;
    QStringList m_phrases;
    qsizetype m_ignoredTerms = 0;
};
