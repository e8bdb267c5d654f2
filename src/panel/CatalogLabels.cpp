#include "CatalogLabels.h"

QString CatalogLabels::category(SourceCategory category)
{
    return SourceCategories::toText(category);
}

QString CatalogLabels::paywall(Paywall paywall)
{
    return Paywalls::label(paywall);
}

QString CatalogLabels::paywallHelp(Paywall paywall)
{
    return Paywalls::explanation(paywall);
}

QString CatalogLabels::policy(LearnSources policy)
{
    switch (policy) {
    case LearnSources::addEnabled:
        return QStringLiteral("Add and show");
    case LearnSources::addDisabled:
        return QStringLiteral("Add, leave off");
    case LearnSources::off:
        break;
    }
    return QStringLiteral("Do not add");
}

QString CatalogLabels::policyHelp(LearnSources policy)
{
    switch (policy) {
    case LearnSources::addEnabled:
        return QStringLiteral("Anything that publishes about a company you track is added and shown straight away. "
                              "Nothing is withheld, and the list grows on its own.");
    case LearnSources::addDisabled:
        return QStringLiteral("New outlets are collected but stay off until you say otherwise. You see less, and you "
                              "decide what the list becomes.");
    case LearnSources::off:
        break;
    }
    return QStringLiteral("The list stays as it is. Items from an outlet that is not on it will not appear at all.");
}
