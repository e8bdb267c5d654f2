/*
 * Turns catalog enums into translated labels and help sentences for the outlet list; in each
 * switch the last case breaks out to the text that follows it.
 */
#include "CatalogLabels.h"

QString CatalogLabels::category(SourceCategory category)
{
    // uncategorised breaks out of the switch, so it and any value outside the enum both get
    // "Uncategorised".
    switch (category) {
    case SourceCategory::company:
        return tr("The company itself");
    case SourceCategory::wire:
        return tr("Wires");
    case SourceCategory::national:
        return tr("National");
    case SourceCategory::trade:
        return tr("Trade");
    case SourceCategory::aggregator:
        return tr("Aggregators");
    case SourceCategory::uncategorised:
        break;
    }
    return tr("Uncategorised");
}

QString CatalogLabels::paywall(Paywall paywall)
{
    switch (paywall) {
    case Paywall::none:
        return tr("Free");
    case Paywall::metered:
        return tr("Metered");
    case Paywall::hard:
        // A hard paywall, or any unlisted value, reaches the "Subscription" text below.
        break;
    }
    return tr("Subscription");
}

QString CatalogLabels::paywallHelp(Paywall paywall)
{
    switch (paywall) {
    case Paywall::none:
        return tr("Free to read.");
    case Paywall::metered:
        return tr("A few articles free, then it asks you to subscribe.");
    case Paywall::hard:
        // As in paywall, the hard case and unknown values share the last sentence.
        break;
    }
    return tr("Needs a subscription to read.");
}

QString CatalogLabels::policy(LearnSources policy)
{
    switch (policy) {
    case LearnSources::addEnabled:
        return tr("Add and show");
    case LearnSources::addDisabled:
        return tr("Add, leave off");
    case LearnSources::off:
        // off shares the final "Do not add" label with any value the switch does not list.
        break;
    }
    return tr("Do not add");
}

QString CatalogLabels::policyHelp(LearnSources policy)
{
    switch (policy) {
    case LearnSources::addEnabled:
        // Adjacent string literals join into one source text for translation.
        return tr("Anything that publishes about a company you track is added and shown straight away. "
                  "Nothing is withheld, and the list grows on its own.");
    case LearnSources::addDisabled:
        return tr("New outlets are collected but stay off until you say otherwise. You see less, and you "
                  "decide what the list becomes.");
    case LearnSources::off:
        break;
    }
    return tr("The list stays as it is. Items from an outlet that is not on it will not appear at all.");
}
