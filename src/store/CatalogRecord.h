#pragma once

#include "Paywall.h"
#include "SourceCategory.h"

#include <QObject>
#include <QString>

#include <optional>

// One outlet of the catalog, the master list of publishers.
struct CatalogRecord {
    Q_GADGET
    Q_PROPERTY(qint64 id READ storedId CONSTANT)
    Q_PROPERTY(QString domain MEMBER domain CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(SourceCategories::SourceCategory category READ sourceCategory CONSTANT)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT)
    Q_PROPERTY(bool isCustom MEMBER isCustom CONSTANT)
    Q_PROPERTY(Paywalls::Paywall paywall READ paywallMark CONSTANT)

public:
    std::optional<qint64> id; // none until stored
    QString domain; // unique
    QString name; // for learned outlets, the domain itself
    QString category; // a SourceCategory text
    bool enabled = false; // the outlet is shown
    bool isCustom = false; // added by hand
    QString paywall = QStringLiteral("none"); // a Paywall text

    // What the panel reads: 0 for no id; a text that names no category is
    // uncategorised, one that names no paywall mark is none.
    [[nodiscard]] qint64 storedId() const { return id.value_or(0); }
    [[nodiscard]] SourceCategory sourceCategory() const
    {
        return sourceCategoryFromText(category).value_or(SourceCategory::uncategorised);
    }
    [[nodiscard]] Paywall paywallMark() const { return paywallFromText(paywall).value_or(Paywall::none); }

    friend bool operator==(const CatalogRecord &, const CatalogRecord &) = default;
};
