#include "LogoImage.h"

#include "Logos.h"

#include <QBrush>
#include <QPainter>
#include <QTransform>

#include <algorithm>

LogoImage::LogoImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void LogoImage::setLogoPath(const QString &logoPath)
{
    if (logoPath == m_logoPath)
        return;
    m_logoPath = logoPath;
    m_image = logoPath.isEmpty() ? QImage() : Logos::image(logoPath).value_or(QImage());
    update();
    Q_EMIT logoPathChanged();
}

void LogoImage::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    update();
    Q_EMIT radiusChanged();
}

void LogoImage::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QRectF bounds = boundingRect();
    // Cover the whole item: scale by the larger ratio and centre the overflow.
    const qreal scale = std::max(bounds.width() / m_image.width(), bounds.height() / m_image.height());
    const QPointF origin = bounds.center() - QPointF(m_image.width() * scale / 2, m_image.height() * scale / 2);

    // Filling the rounded rectangle with the image keeps its edge antialiased,
    // which a clip path would not.
    QBrush brush(m_image);
    brush.setTransform(QTransform::fromTranslate(origin.x(), origin.y()).scale(scale, scale));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(bounds, m_radius, m_radius);
}
