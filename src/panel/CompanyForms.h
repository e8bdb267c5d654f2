#pragma once

#include "AddOutcome.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the company forms write and offer: the domain rule and its note, the
// summary of a discovery, the removal warning, and the tile colours.
class CompanyForms : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<QColor> tints READ tints CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QList<QColor> tints();

    // Whether the typed text, normalised, names a full domain: the form
    // judges what the model would store.
    Q_INVOKABLE static bool isValidDomain(const QString &typed);
    // The note under the domain field: a hint while the typed domain is not
    // a full one, else the discovery's summary when there is one.
    Q_INVOKABLE static QString domainNote(const QString &typed, const QString &discoveryNote);
    // Why the model did not add the company; empty once it did.
    Q_INVOKABLE static QString refusalNote(AddOutcomes::AddOutcome outcome);
    Q_INVOKABLE static QString discoverySummary(int feedCount, int linkCount);
    Q_INVOKABLE static QString removalWarning(const QString &name, int feedCount, int itemCount);
    // Whether two colours are the same tile colour, as the stored 0xRRGGBB
    // value would have it.
    Q_INVOKABLE static bool sameTint(const QColor &a, const QColor &b);
};
