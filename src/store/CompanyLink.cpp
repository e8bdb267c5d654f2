/*
 * Reads a link's stored kind text as a LinkKind, with custom as the fallback. It also prepares a
 * company's links for cards by dropping repeats and ordering them by kind.
 */
#include "CompanyLink.h"

#include <QSet>

#include <algorithm>

LinkKind kindOf(const CompanyLink &link)
{
    return linkKindFromText(link.kind).value_or(LinkKind::custom);
}

LinkKind CompanyLink::linkKind() const
{
    return kindOf(*this);
}

QString CompanyLink::cardMark() const
{
    return mark(linkKind());
}

QList<CompanyLink> forDisplay(const QList<CompanyLink> &links)
{
    QList<CompanyLink> result;
    QSet<QString> seen;
    for (const CompanyLink &link : links) {
        // The key joins kind and label. A custom link labelled Blog therefore repeats only another
        // custom Blog, and the first one met is kept.
        if (!seen.contains(link.kind + u'|' + link.label)) {
            seen.insert(link.kind + u'|' + link.label);
            result.append(link);
        }
    }
    // A stable sort on the enum's numeric value keeps the input order within each kind.
    std::ranges::stable_sort(result, {}, [](const CompanyLink &link) { return static_cast<int>(kindOf(link)); });
    return result;
}
