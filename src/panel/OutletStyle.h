#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The tile of an outlet named only by its domain (a story's source line):
// a well-known outlet's own mark and colour, else the first two letters of
// its short name on the colour its domain hashes to.
class OutletStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString mark(const QString &domain);
    Q_INVOKABLE static QColor tint(const QString &domain);
};
