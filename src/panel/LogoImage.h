#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A company's stored logo, scaled to cover the item (cropping what
// overflows) and clipped to a rounded rectangle. The logo is read through
// the store's logo cache; `available` is false for an empty, missing or
// unreadable logo, so the view can draw something else instead.
class LogoImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // The logo's file name in the logos directory, empty for none.
    Q_PROPERTY(QString logoPath READ logoPath WRITE setLogoPath NOTIFY logoPathChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool available READ isAvailable NOTIFY logoPathChanged)

public:
    explicit LogoImage(QQuickItem *parent = nullptr);

    [[nodiscard]] QString logoPath() const { return m_logoPath; }
    void setLogoPath(const QString &logoPath);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    [[nodiscard]] bool isAvailable() const { return !m_image.isNull(); }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void logoPathChanged();
    void radiusChanged();

private:
    QString m_logoPath;
    QImage m_image;
    qreal m_radius = 0;
};
