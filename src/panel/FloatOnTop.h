#pragma once

#include <QObject>
#include <QSettings>
#include <QtQml/qqmlregistration.h>

// "Keep on Top": whether the panel floats above other windows. The choice is
// kept in the user's settings as floatingWindow and applied at once.
class FloatOnTop : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isFloating READ isFloating WRITE setFloating NOTIFY isFloatingChanged)

public:
    static inline const QString settingsKey = QStringLiteral("floatingWindow");

    explicit FloatOnTop(QObject *parent = nullptr);

    [[nodiscard]] bool isFloating() const;
    // Stores the choice and applies it to the windows.
    void setFloating(bool floating);

    // The stored choice; false when none is stored.
    [[nodiscard]] static bool stored();
    // Keeps every window of the application with a title bar above normal
    // windows, or lets it go back among them. Popups and tooltips are left alone.
    static void apply(bool on);

Q_SIGNALS:
    void isFloatingChanged();

private:
    QSettings m_settings;
};
