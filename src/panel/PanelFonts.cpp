/*
 * Builds each panel font from a copy of the desktop's UI font or its fixed font, resized and
 * reweighted by one helper; the named fonts only fix their sizes and weights.
 */
#include "PanelFonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {

QFont sized(QFont font, qreal pointSize, int weight)
{
    font.setPointSizeF(pointSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

}

QFont PanelFonts::panelBody()
{
    return system(12);
}

QFont PanelFonts::panelBodyMedium()
{
    return system(12, QFont::Medium);
}

QFont PanelFonts::panelMeta()
{
    return fixed(9.5);
}

QFont PanelFonts::panelLabel()
{
    return fixed(9.5, QFont::Medium);
}

QFont PanelFonts::panelControl()
{
    return system(11);
}

QFont PanelFonts::panelControlMedium()
{
    return system(11, QFont::Medium);
}

QFont PanelFonts::panelSecondary()
{
    return system(10);
}

QFont PanelFonts::panelCaption()
{
    return system(9.5);
}

QFont PanelFonts::panelNote()
{
    return system(9);
}

QFont PanelFonts::panelDetail()
{
    return fixed(9);
}

QFont PanelFonts::panelTag()
{
    return fixed(8.5);
}

QString PanelFonts::monospace()
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

QFont PanelFonts::system(qreal pointSize, int weight)
{
    return sized(QGuiApplication::font(), pointSize, weight);
}

QFont PanelFonts::fixed(qreal pointSize, int weight)
{
    return sized(QFontDatabase::systemFont(QFontDatabase::FixedFont), pointSize, weight);
}

QFont PanelFonts::tracked(QFont font, qreal spacing)
{
    // AbsoluteSpacing adds a fixed amount between letters rather than a percentage of their width.
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}
