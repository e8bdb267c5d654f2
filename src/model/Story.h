#pragma once

#include "CompanyItems.h"
#include "Severity.h"
#include "SourceHit.h"

#include <QList>
#include <QObject>
#include <QString>

// Articles about one event, led by the newest.
struct Story {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(Severities::Severity severity MEMBER severity CONSTANT)
    Q_PROPERTY(QString meta MEMBER meta CONSTANT)
    Q_PROPERTY(QList<SourceHit> sources MEMBER sources CONSTANT)
    Q_PROPERTY(qint64 ageMinutes MEMBER ageMinutes CONSTANT)
    Q_PROPERTY(bool isRead MEMBER isRead CONSTANT)
    Q_PROPERTY(QList<qint64> itemIDs MEMBER itemIDs CONSTANT)

public:
    QString id; // company id, lead cluster key and lead item id, joined by "-"
    QString title;
    Severity severity = Severity::routine; // the gravest of its items
    QString meta; // lead outlet and how many others: "reuters +2"; the panel adds the age
    QList<SourceHit> sources; // newest first
    qint64 ageMinutes = 0;
    bool isRead = false; // every item read
    QList<qint64> itemIDs; // newest first
    QDateTime leadPublishedAt; // what the age is counted from

    // The story of one cluster of a company's items, given as positions in
    // items, all prepared, without its age: what depends only on its items,
    // kept while they stay the same, and given its age by aged().
    static Story from(qint64 companyId, const CompanyItems &items, QList<qsizetype> members);
    [[nodiscard]] Story aged(const QDateTime &now) const;

    friend bool operator==(const Story &, const Story &) = default;
};
