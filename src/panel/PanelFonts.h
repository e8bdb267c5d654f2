#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The four panel fonts: the desktop's UI font for body text, its fixed font
// for metadata and labels.
class PanelFonts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont panelBody READ panelBody CONSTANT)
    Q_PROPERTY(QFont panelBodyMedium READ panelBodyMedium CONSTANT)
    Q_PROPERTY(QFont panelMeta READ panelMeta CONSTANT)
    Q_PROPERTY(QFont panelLabel READ panelLabel CONSTANT)
    Q_PROPERTY(QString monospace READ monospace CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QFont panelBody();
    [[nodiscard]] static QFont panelBodyMedium();
    [[nodiscard]] static QFont panelMeta();
    [[nodiscard]] static QFont panelLabel();
    // The fixed font's family, for the few texts in a monospaced font of
    // their own size.
    [[nodiscard]] static QString monospace();
};
