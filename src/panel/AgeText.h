#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Ages as the panel writes them, in the user's language: "now", "4m", "2h", "3d".
class AgeText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString shortAge(qint64 minutes);
    // The short age of a past moment, from the whole minutes since it.
    Q_INVOKABLE static QString shortAgeSince(const QDateTime &date);
    // A story's meta line: its outlets (the model's "reuters +2") and age.
    Q_INVOKABLE static QString withAge(const QString &outlets, qint64 minutes);
};
