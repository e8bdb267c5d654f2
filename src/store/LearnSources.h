#pragma once

#include "EnumText.h"

#include <QObject>
#include <QString>

#include <array>

// What filing does with outlets seen in items that the catalog lacks. Kept as
// a user setting under its case name; anything else reads as off.
namespace LearnSourcesPolicies {
Q_NAMESPACE

enum class LearnSources { addEnabled, addDisabled, off };
Q_ENUM_NS(LearnSources)

QString toText(LearnSources policy);

}
using LearnSourcesPolicies::LearnSources;

inline constexpr std::array allLearnSources{LearnSources::addEnabled, LearnSources::addDisabled, LearnSources::off};

inline LearnSources learnSourcesFromText(QStringView text)
{
    return enumFromText(allLearnSources, text).value_or(LearnSources::off);
}
