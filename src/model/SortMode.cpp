/*
 * Orders companies, or one company's stories, by one of three modes. Each mode is a stable sort,
 * so rows that tie keep the order the model gave them.
 */
#include "SortMode.h"

#include "Company.h"
#include "Story.h"

#include <algorithm>

namespace {

// Code point order, which for UTF-16 text differs from QString's code unit
// order only beyond the basic plane.
bool byCodePoints(const QString &a, const QString &b)
{
    // toUcs4 turns each surrogate pair into one code point, so a character beyond the basic plane
    // sorts after U+E000..U+FFFF instead of before them.
    return std::ranges::lexicographical_compare(a.toUcs4(), b.toUcs4());
}

}

namespace SortModes {

void sort(QList<Company> &companies, SortMode mode)
{
    switch (mode) {
    case SortMode::score:
        std::ranges::stable_sort(companies, [](const Company &a, const Company &b) {
            if (a.severity != b.severity)
                return a.severity < b.severity;
            return a.stories.size() > b.stories.size();
        });
        return;
    case SortMode::newest:
        // Fewer minutes since the last update means more recent, so ascending order puts the
        // newest first.
        std::ranges::stable_sort(companies, std::less<>(), &Company::lastUpdatedMinutes);
        return;
    case SortMode::alphabetical:
        std::ranges::stable_sort(companies, byCodePoints, &Company::name);
        return;
    }
}

void sort(QList<Story> &stories, SortMode mode)
{
    switch (mode) {
    case SortMode::score:
        std::ranges::stable_sort(stories, std::less<>(), &Story::severity);
        return;
    case SortMode::newest:
        std::ranges::stable_sort(stories, std::less<>(), &Story::ageMinutes);
        return;
    case SortMode::alphabetical:
        std::ranges::stable_sort(stories, byCodePoints, &Story::title);
        return;
    }
}

}
