#pragma once

#include "LinkKind.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// One of a company's web or social links: a row of the link table. A company
// has at most one link per kind and label.
struct CompanyLink {
    Q_GADGET
    Q_PROPERTY(qint64 id READ storedId CONSTANT)
    Q_PROPERTY(LinkKinds::LinkKind kind READ linkKind CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString url MEMBER url CONSTANT)
    Q_PROPERTY(QString mark READ cardMark CONSTANT)

public:
    std::optional<qint64> id; // none until stored
    qint64 companyId = 0;
    QString kind; // a LinkKind text
    QString label; // empty but for custom links
    QString url;

    // What the panel reads: 0 for no id, the kind as kindOf gives it.
    [[nodiscard]] qint64 storedId() const { return id.value_or(0); }
    [[nodiscard]] LinkKind linkKind() const;
    // The short mark of the link's kind.
    [[nodiscard]] QString cardMark() const;

    friend bool operator==(const CompanyLink &, const CompanyLink &) = default;
};

// The link's kind, a text naming no kind counting as custom.
LinkKind kindOf(const CompanyLink &link);

// The links as cards show them: the first of each kind and label, ordered by
// kind, keeping the given order within a kind.
QList<CompanyLink> forDisplay(const QList<CompanyLink> &links);
