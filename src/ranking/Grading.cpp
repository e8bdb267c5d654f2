#include "Grading.h"

#include "WordSplit.h"

#include <QList>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace Ranking {

namespace {

constexpr QStringView highTerms[] = {
    u"acquires", u"acquired",  u"acquisition", u"merger",        u"merges",     u"raises",     u"series a",
    u"series b", u"series c",  u"series d",    u"series e",      u"ipo",        u"layoffs",    u"lays off",
    u"cuts",     u"lawsuit",   u"sues",        u"subpoena",      u"recall",     u"recalls",    u"breach",
    u"hacked",   u"resigns",   u"steps down",  u"names ceo",     u"appoints ceo", u"bankruptcy", u"chapter 11",
    u"sec",      u"investigation", u"fined",   u"settlement",    u"delisted",   u"guidance cut"};
constexpr QStringView routineTerms[] = {u"webinar", u"blog",  u"tips",    u"celebrates", u"sponsors", u"podcast",
                                        u"newsletter", u"recap", u"roundup", u"how to",     u"guide"};
constexpr QStringView notableTerms[] = {
    u"launches", u"launch",  u"partners", u"partnership", u"expands",  u"opens",   u"appoints", u"names",
    u"awarded",  u"wins",    u"unveils",  u"introduces",  u"earnings", u"results", u"quarterly", u"filing",
    u"acquires stake"};

// A plain search: on titles this short it beats the hashed search Qt uses.
bool containsPhrase(QStringView text, QStringView phrase)
{
    const std::u16string_view haystack(text.utf16(), static_cast<std::size_t>(text.size()));
    return haystack.find(std::u16string_view(phrase.utf16(), static_cast<std::size_t>(phrase.size())))
        != std::u16string_view::npos;
}

// The terms of one grade, split once into single words, which hit only as
// whole words of the title, and phrases, which hit anywhere in it.
struct KeywordList {
    KeywordList(Severity listGrade, std::span<const QStringView> terms)
        : grade(listGrade)
    {
        for (const QStringView term : terms) {
            if (term.contains(u' '))
                phrases.append(term);
            else
                words.insert(term);
        }
    }

    bool hits(QStringView lowered, std::span<const QStringView> titleWords) const
    {
        return std::ranges::any_of(titleWords, [&](QStringView word) { return words.contains(word); })
            || std::ranges::any_of(phrases, [&](QStringView phrase) { return containsPhrase(lowered, phrase); });
    }

    Severity grade;
    QSet<QStringView> words;
    QList<QStringView> phrases;
};

// In the order they are tried: a title with the word "acquires" is high
// although "acquires stake" is notable, and "Company launches webinar" is
// routine.
const std::array<KeywordList, 3> &keywordLists()
{
    static const std::array<KeywordList, 3> lists{
        KeywordList(Severity::high, highTerms),
        KeywordList(Severity::routine, routineTerms),
        KeywordList(Severity::notable, notableTerms),
    };
    return lists;
}

}

Severity severity(const QString &title)
{
    const QString lowered = lowerCase(title);
    QVarLengthArray<QStringView, 32> words;
    forEachWord(lowered, [&words](QStringView word) { words.append(word); });
    for (const KeywordList &list : keywordLists()) {
        if (list.hits(lowered, words))
            return list.grade;
    }
    return Severity::routine;
}

}
