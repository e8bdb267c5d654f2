/*
 * Answers a domain's tile mark and colour from its brand style when known, else from the domain
 * itself.
 */
#include "OutletStyle.h"

#include "BrandStyle.h"
#include "Outlets.h"
#include "Publisher.h"

QString OutletStyle::mark(const QString &domain)
{
    if (const auto style = BrandStyle::known(domain))
        return style->mark;
    // Upper-cased, at most two letters.
    return Ranking::shortName(domain).left(2).toUpper();
}

QColor OutletStyle::tint(const QString &domain)
{
    if (const auto style = BrandStyle::known(domain))
        return style->tint;
    return Publisher::tintFor(domain);
}
