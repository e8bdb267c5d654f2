#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Shows files in the desktop's file manager.
class FileManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Selects the database file at its default place, whatever database is
    // in use; opens the home folder when that place is unknown.
    Q_INVOKABLE static void showDatabase();

    // Asks the file manager over D-Bus to select the file; when no file
    // manager answers, opens the folder that holds it instead.
    static void showItem(const QString &path);
};
