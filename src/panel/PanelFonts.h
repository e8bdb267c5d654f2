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
    // The fixed font's family.
    [[nodiscard]] static QString monospace();

    // The few texts in a size or weight of their own: the UI font or the
    // fixed font at that size and weight (a Font.Weight value).
    Q_INVOKABLE static QFont system(qreal pointSize, int weight = QFont::Normal);
    Q_INVOKABLE static QFont fixed(qreal pointSize, int weight = QFont::Normal);
    // The font with the given letter spacing in points.
    Q_INVOKABLE static QFont tracked(QFont font, qreal spacing);
};
