#pragma once

#include "SourceAuth.h"
#include "SourceKind.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

// One feed of a company: a row of the source table.
struct SourceRecord {
    Q_GADGET
    Q_PROPERTY(qint64 id READ storedId CONSTANT)
    Q_PROPERTY(qint64 companyId MEMBER companyId CONSTANT)
    Q_PROPERTY(SourceKinds::SourceKind kind READ sourceKind CONSTANT)
    Q_PROPERTY(QString url MEMBER url CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT)
    Q_PROPERTY(QDateTime lastFetchAt READ lastFetchTime CONSTANT)
    Q_PROPERTY(QString lastError READ lastErrorText CONSTANT)
    Q_PROPERTY(int failureCount MEMBER failureCount CONSTANT)
    Q_PROPERTY(SourceAuths::SourceAuth auth MEMBER auth CONSTANT)

public:
    std::optional<qint64> id; // none until stored
    qint64 companyId = 0;
    QString kind; // a SourceKind text; an unknown text is kept as it is
    QString url;
    QString title;
    bool enabled = true; // fetched by the scanner
    std::optional<QString> etag; // validators of the last successful fetch
    std::optional<QString> lastModified;
    std::optional<QDateTime> lastFetchAt; // last recorded fetch, success or failure
    std::optional<QString> lastError; // present while the last fetch failed
    int failureCount = 0; // failures in a row
    // The access it needs; its secret, if any, is in the secret store.
    SourceAuth auth = SourceAuth::none;

    // What the panel reads: 0 for no id, press for a text naming no kind,
    // an invalid time and empty text for absent values.
    [[nodiscard]] qint64 storedId() const { return id.value_or(0); }
    [[nodiscard]] SourceKind sourceKind() const { return sourceKindFromText(kind).value_or(SourceKind::press); }
    [[nodiscard]] QDateTime lastFetchTime() const { return lastFetchAt.value_or(QDateTime()); }
    [[nodiscard]] QString lastErrorText() const { return lastError.value_or(QString()); }

    friend bool operator==(const SourceRecord &, const SourceRecord &) = default;
};
