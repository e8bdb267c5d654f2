/*
 * Writes a HoverReveal as the text that hoverRevealFromText reads back.
 */
#include "HoverReveal.h"

namespace HoverReveals {

QString toText(HoverReveal reveal)
{
    return reveal == HoverReveal::tooltip ? QStringLiteral("tooltip") : QStringLiteral("scroll");
}

}
