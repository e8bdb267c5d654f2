#pragma once

#include "EnumText.h"

#include <QObject>
#include <QString>

#include <array>

// How an outlet's articles can be read. An outlet is paywalled unless none.
namespace Paywalls {
Q_NAMESPACE

enum class Paywall { none, metered, hard };
Q_ENUM_NS(Paywall)

// The stored text. The panel's words for each are CatalogLabels'.
QString toText(Paywall paywall);

}
using Paywalls::Paywall;

inline constexpr std::array allPaywalls{Paywall::none, Paywall::metered, Paywall::hard};

inline std::optional<Paywall> paywallFromText(QStringView text)
{
    return enumFromText(allPaywalls, text);
}
