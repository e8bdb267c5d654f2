/*
 * Gives each outlet category its text, which is both what the catalog stores and the label shown,
 * so a changed text no longer matches rows stored under the old one.
 */
#include "SourceCategory.h"

namespace SourceCategories {

QString toText(SourceCategory category)
{
    switch (category) {
    case SourceCategory::company:
        return QStringLiteral("The company itself");
    case SourceCategory::wire:
        return QStringLiteral("Wires");
    case SourceCategory::national:
        return QStringLiteral("National");
    case SourceCategory::trade:
        return QStringLiteral("Trade");
    case SourceCategory::aggregator:
        return QStringLiteral("Aggregators");
    case SourceCategory::uncategorised:
        return QStringLiteral("Uncategorised");
    }
    // Reached only by a value outside the enum.
    Q_UNREACHABLE();
}

}
