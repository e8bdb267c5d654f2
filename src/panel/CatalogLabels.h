#pragma once

#include "LearnSources.h"
#include "Paywall.h"
#include "SourceCategory.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the outlet list calls the catalog's categories, paywall marks and
// learning policies.
class CatalogLabels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "Wires", "The company itself": the category in the user's language (the
    // stored text is the English one, which the command line prints).
    Q_INVOKABLE static QString category(SourceCategories::SourceCategory category);
    // "Free", "Metered", "Subscription", and the sentence that explains each.
    Q_INVOKABLE static QString paywall(Paywalls::Paywall paywall);
    Q_INVOKABLE static QString paywallHelp(Paywalls::Paywall paywall);
    // "Add and show", "Add, leave off", "Do not add", and what each does.
    Q_INVOKABLE static QString policy(LearnSourcesPolicies::LearnSources policy);
    Q_INVOKABLE static QString policyHelp(LearnSourcesPolicies::LearnSources policy);
};
