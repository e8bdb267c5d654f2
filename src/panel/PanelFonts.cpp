#include "PanelFonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {

QFont sized(QFont font, qreal pointSize, QFont::Weight weight)
{
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

QFont fixed()
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

}

QFont PanelFonts::panelBody()
{
    return sized(QGuiApplication::font(), 12, QFont::Normal);
}

QFont PanelFonts::panelBodyMedium()
{
    return sized(QGuiApplication::font(), 12, QFont::Medium);
}

QFont PanelFonts::panelMeta()
{
    return sized(fixed(), 9.5, QFont::Normal);
}

QFont PanelFonts::panelLabel()
{
    return sized(fixed(), 9.5, QFont::Medium);
}

QString PanelFonts::monospace()
{
    return fixed().family();
}
