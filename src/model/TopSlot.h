#pragma once

#include "Company.h"
#include "Severity.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

// One of the three summary lines at the top of the panel: the most
// important story of its reach that a wider line has not taken, or a quiet
// line.
struct TopSlot {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(Severities::Severity severity MEMBER severity CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString source MEMBER source CONSTANT)
    Q_PROPERTY(int otherOutlets MEMBER otherOutlets CONSTANT)
    Q_PROPERTY(qint64 ageMinutes MEMBER ageMinutes CONSTANT)
    Q_PROPERTY(QString companyName MEMBER companyName CONSTANT)
    Q_PROPERTY(QDateTime lastScan MEMBER lastScan CONSTANT)
    Q_PROPERTY(bool isQuiet MEMBER isQuiet CONSTANT)
    Q_PROPERTY(QUrl url MEMBER url CONSTANT)

public:
    QString id; // the reach, "7d", "24h" or "1h", unique among the three
    Severity severity = Severity::none;
    QString title; // empty for a quiet line
    QString source; // the lead hit's outlet
    int otherOutlets = 0; // further outlets of the story
    qint64 ageMinutes = 0;
    // The story's company, or for a quiet line the company heard from last
    // (empty before any).
    QString companyName;
    QDateTime lastScan; // for a quiet line; invalid before the first scan
    bool isQuiet = false;
    QUrl url; // the lead hit's address; empty for a quiet line

    // The 7d, 24h and 1h lines over the companies' stories, widest first.
    static QList<TopSlot> build(const QList<Company> &companies, const QDateTime &lastScan);

    friend bool operator==(const TopSlot &, const TopSlot &) = default;
};
