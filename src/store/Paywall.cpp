/*
 * Gives each paywall kind its stored text; Q_UNREACHABLE covers values outside the enum.
 */
#include "Paywall.h"

namespace Paywalls {

QString toText(Paywall paywall)
{
    switch (paywall) {
    case Paywall::none:
        return QStringLiteral("none");
    case Paywall::metered:
        return QStringLiteral("metered");
    case Paywall::hard:
        return QStringLiteral("hard");
    }
    Q_UNREACHABLE();
}

}
