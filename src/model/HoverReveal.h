#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

// How an over-long headline shows itself whole: scrolling while hovered, or
// in a tooltip. Kept as a user setting under its case name.
namespace HoverReveals {
Q_NAMESPACE

enum class HoverReveal { scroll, tooltip };
Q_ENUM_NS(HoverReveal)

QString toText(HoverReveal reveal);

}
using HoverReveals::HoverReveal;

// "tooltip" is the only other choice; anything else scrolls.
inline HoverReveal hoverRevealFromText(QStringView text)
{
    return text == u"tooltip" ? HoverReveal::tooltip : HoverReveal::scroll;
}
