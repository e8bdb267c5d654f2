#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Whether the panel draws its dark palette. Qt 6.4 has no colour-scheme API,
// so the desktop's choice is read off the application palette: a dark window
// colour means a dark desktop. PELMOR_COLOR_SCHEME=dark|light overrides it,
// for pictures and tests.
class ColorScheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)

public:
    explicit ColorScheme(QObject *parent = nullptr);

    [[nodiscard]] bool isDark() const { return m_dark; }

Q_SIGNALS:
    void darkChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    bool m_dark = false;
};
