/*
 * Marks in bold the headline words a search query matches, comparing folded word forms. Query
 * words match as prefixes and phrase words only whole; the text between and inside matches is
 * HTML-escaped as the styled string is built.
 */
#include "Emphasis.h"

#include <algorithm>
#include <utility>

namespace Emphasis {

namespace {

// Splits each text into word spans and folds each word, so comparisons ignore the differences
// folding removes.
QStringList foldedWords(const QStringList &texts)
{
    QStringList words;
    for (const QString &text : texts) {
        for (const auto &[start, end] : SearchQuery::wordSpans(text))
            words.append(SearchQuery::folded(QStringView(text).sliced(start, end - start)));
    }
    return words;
}

}

QString emphasised(QStringView headline, const SearchQuery &query)
{
    const QStringList prefixes = foldedWords(query.words());
    const QStringList whole = foldedWords(query.phrases());
    const auto matches = [&](const QString &word) {
        return whole.contains(word)
            || std::ranges::any_of(prefixes, [&](const QString &prefix) { return word.startsWith(prefix); });
    };

    QString styled;
    qsizetype plainFrom = 0;
    for (const auto &[start, end] : SearchQuery::wordSpans(headline)) {
        const QStringView word = headline.sliced(start, end - start);
        if (!matches(SearchQuery::folded(word)))
            continue;
        // Example: headline "A & B Banking" with query word "bank" gives "A &amp; B
        // <b>Banking</b>".
        styled += headline.sliced(plainFrom, start - plainFrom).toString().toHtmlEscaped() + QStringLiteral("<b>")
            + word.toString().toHtmlEscaped() + QStringLiteral("</b>");
        plainFrom = end;
    }
    return styled + headline.sliced(plainFrom).toString().toHtmlEscaped();
}

}
