#pragma once

#include <QString>
#include <QStringList>

// What a user typed to find stored items, read as data: words, each matched
// as the start of a word, and "quoted phrases", matched as they stand; all of
// them must occur. Case and accents never matter. Signs and operators a user
// may type (a stray quote, NEAR(, *, -) are only text, so no input can make
// the index's query language fail.
class SearchQuery
{
public:
    SearchQuery() = default;
    explicit SearchQuery(QStringView typed);

    // True when nothing searchable was typed: such a query matches nothing.
    [[nodiscard]] bool isEmpty() const { return m_words.isEmpty() && m_phrases.isEmpty(); }

    [[nodiscard]] const QStringList &words() const { return m_words; }
    [[nodiscard]] const QStringList &phrases() const { return m_phrases; }

    // The query in FTS5's language: every word and phrase a quoted string,
    // each word followed by * for its prefix.
    [[nodiscard]] QString matchExpression() const;

    // Text as the index compares it: case folded, accents removed.
    static QString folded(QStringView text);

private:
    QStringList m_words;
    QStringList m_phrases;
};
