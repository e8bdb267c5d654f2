#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

namespace Ranking {

// The significant words of titles as small integers, one for each distinct
// word, so that titles compare as sorted lists of integers. Titles compared
// with each other take their tokens from one table, which only grows.
class TitleTokens
{
public:
    // Appends the ids of the title's tokens to ids, ascending and without
    // repeats, and returns how many it appended.
    qsizetype append(const QString &title, QList<qsizetype> &ids);

    // Every id handed out so far is below this.
    qsizetype count() const { return m_count; }

private:
    // Each distinct word is judged once: its id, or -1 when it is no token.
    // The keys view the words kept in m_words, whose text never moves.
    QHash<QStringView, qsizetype> m_ids;
    QList<QString> m_words;
    qsizetype m_count = 0;
};

}
