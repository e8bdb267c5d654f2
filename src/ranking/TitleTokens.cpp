/*
 * Turns a title into sorted, distinct token ids. Each lower-cased word is looked up in a table
 * that only grows; a new word is judged once, and only a significant word takes the next id.
 */
#include "TitleTokens.h"

#include "WordSplit.h"

#include <algorithm>

namespace Ranking {

qsizetype TitleTokens::append(const QString &title, QList<qsizetype> &ids)
{
    const qsizetype start = ids.size();
    forEachWord(lowerCase(title), [&](QStringView word) {
        auto id = m_ids.constFind(word);
        if (id == m_ids.cend()) {
            // The hash key is a view into the copy kept in m_words, so the word is stored before
            // the key is inserted.
            const QString &kept = m_words.emplaceBack(word.toString());
            id = m_ids.insert(kept, isSignificant(word, tokenLength) ? m_count++ : -1);
        }
        if (*id >= 0)
            ids.append(*id);
    });
    // Only the range this call appended is sorted and deduplicated; ids already in the list are
    // left untouched.
    std::sort(ids.begin() + start, ids.end());
    ids.erase(std::unique(ids.begin() + start, ids.end()), ids.end());
    return ids.size() - start;
}

}
