#pragma once

#include <QList>
#include <QObject>

struct Company;
struct Story;

// The orders the panel offers for companies and for a company's stories.
// Held by the views, not persisted.
namespace SortModes {
Q_NAMESPACE

enum class SortMode { score, newest, alphabetical };
Q_ENUM_NS(SortMode)

// Stable sorts over the model's order, so that ties keep it:
// score: gravest first, then (companies only) more stories first;
// newest: most recently updated first;
// alphabetical: by name or title, compared by code points, so upper case
// sorts before lower case.
void sort(QList<Company> &companies, SortMode mode);
void sort(QList<Story> &stories, SortMode mode);

}
using SortModes::SortMode;
