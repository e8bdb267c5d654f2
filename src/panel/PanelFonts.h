#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The panel's fonts: the desktop's UI font for body text, controls, notes
// and captions, its fixed font for metadata, labels, counts and tags.
class PanelFonts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont panelBody READ panelBody CONSTANT)
    Q_PROPERTY(QFont panelBodyMedium READ panelBodyMedium CONSTANT)
    Q_PROPERTY(QFont panelMeta READ panelMeta CONSTANT)
    Q_PROPERTY(QFont panelLabel READ panelLabel CONSTANT)
    // The words of controls and fields, 11 points, and a name set in them.
    Q_PROPERTY(QFont panelControl READ panelControl CONSTANT)
    Q_PROPERTY(QFont panelControlMedium READ panelControlMedium CONSTANT)
    // Secondary lines, 10 points; hints and form notes, 9.5; explanations, 9.
    Q_PROPERTY(QFont panelSecondary READ panelSecondary CONSTANT)
    Q_PROPERTY(QFont panelCaption READ panelCaption CONSTANT)
    Q_PROPERTY(QFont panelNote READ panelNote CONSTANT)
    // Fixed-font counts, addresses and choices, 9 points; tags, 8.5.
    Q_PROPERTY(QFont panelDetail READ panelDetail CONSTANT)
    Q_PROPERTY(QFont panelTag READ panelTag CONSTANT)
    Q_PROPERTY(QString monospace READ monospace CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QFont panelBody();
    [[nodiscard]] static QFont panelBodyMedium();
    [[nodiscard]] static QFont panelMeta();
    [[nodiscard]] static QFont panelLabel();
    [[nodiscard]] static QFont panelControl();
    [[nodiscard]] static QFont panelControlMedium();
    [[nodiscard]] static QFont panelSecondary();
    [[nodiscard]] static QFont panelCaption();
    [[nodiscard]] static QFont panelNote();
    [[nodiscard]] static QFont panelDetail();
    [[nodiscard]] static QFont panelTag();
    // The fixed font's family.
    [[nodiscard]] static QString monospace();

    // The few texts in a size or weight of their own (letters sized to their
    // tile): the UI font or the fixed font at that size and weight (a
    // Font.Weight value).
    Q_INVOKABLE static QFont system(qreal pointSize, int weight = QFont::Normal);
    Q_INVOKABLE static QFont fixed(qreal pointSize, int weight = QFont::Normal);
    // The font with the given letter spacing in points.
    Q_INVOKABLE static QFont tracked(QFont font, qreal spacing);
};
