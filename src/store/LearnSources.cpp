/*
 * Gives each learn-sources policy its stored text, the case name, which learnSourcesFromText
 * matches through enumFromText.
 */
#include "LearnSources.h"

namespace LearnSourcesPolicies {

QString toText(LearnSources policy)
{
    switch (policy) {
    case LearnSources::addEnabled:
        return QStringLiteral("addEnabled");
    case LearnSources::addDisabled:
        return QStringLiteral("addDisabled");
    case LearnSources::off:
        return QStringLiteral("off");
    }
    // Reached only for a value outside the three cases.
    Q_UNREACHABLE();
}

}
