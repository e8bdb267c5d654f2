/*
 * Declares the outlet categories as an enum registered with Qt's meta-object system, the list of
 * all of them and a reader from stored text that yields nothing for a text naming no category.
 */
#pragma once

#include "EnumText.h"

#include <QObject>
#include <QString>

#include <array>

// An outlet's group in the catalog. Its stored text is also its label.
namespace SourceCategories {
Q_NAMESPACE

enum class SourceCategory { company, wire, national, trade, aggregator, uncategorised };
Q_ENUM_NS(SourceCategory)

QString toText(SourceCategory category);

}
using SourceCategories::SourceCategory;

// The only list sourceCategoryFromText searches, so every category must appear here to be read
// back.
inline constexpr std::array allSourceCategories{SourceCategory::company,  SourceCategory::wire,
                                                SourceCategory::national, SourceCategory::trade,
                                                SourceCategory::aggregator, SourceCategory::uncategorised};

inline std::optional<SourceCategory> sourceCategoryFromText(QStringView text)
{
    return enumFromText(allSourceCategories, text);
}
