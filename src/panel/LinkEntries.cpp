/*
 * Builds and edits the list of link drafts that a company form shows. standard() gives one empty
 * draft per standard kind, and merged() pours a company's stored links into that list. adding(),
 * removing(), withUrl() and withLabel() each take the list by value and return a changed copy, so
 * the caller must keep the returned list. The label functions name each kind for entries, cards
 * and add buttons.
 */
#include "LinkEntries.h"

#include <algorithm>

QList<int> LinkEntries::addable()
{
    QList<int> kinds;
    for (const LinkKind kind : LinkKinds::addable)
        kinds.append(static_cast<int>(kind));
    return kinds;
}

QList<LinkDraft> LinkEntries::standard()
{
    QList<LinkDraft> drafts;
    for (const LinkKind kind : LinkKinds::standard)
        drafts.append({.kind = kind});
    return drafts;
}

QList<LinkDraft> LinkEntries::merged(const QList<CompanyLink> &stored)
{
    QList<LinkDraft> drafts = standard();
    // The count is taken before the loop so that the search covers only the standard drafts, never
    // drafts appended for earlier links. For example, with two unlabelled stored website links,
    // the first fills the standard website entry; the second finds it no longer free and is
    // appended.
    const qsizetype standardCount = drafts.size();
    for (const CompanyLink &link : stored) {
        const LinkKind kind = kindOf(link);
        // This is recomputed on each pass because append() may reallocate the list and invalidate
        // iterators taken earlier.
        const auto standardEnd = drafts.begin() + standardCount;
        const auto free = std::find_if(drafts.begin(), standardEnd, [&](const LinkDraft &draft) {
            return draft.kind == kind && draft.label.isEmpty() && draft.url.isEmpty();
        });
        // A labelled link is always appended, even when a free entry of its kind exists, so its
        // label is never lost. For example, {press, "Newsroom", url} lands after the standard
        // entries.
        if (link.label.isEmpty() && free != standardEnd)
            free->url = link.url;
        else
            drafts.append({.kind = kind, .label = link.label, .url = link.url});
    }
    return drafts;
}

void LinkEntries::set(QList<LinkDraft> &drafts, LinkKind kind, const QString &url)
{
    // Unlike merged(), this searches the whole list and overwrites an entry that already has an
    // address.
    const auto entry = std::ranges::find_if(
        drafts, [&](const LinkDraft &draft) { return draft.kind == kind && draft.label.isEmpty(); });
    if (entry != drafts.end())
        entry->url = url;
    else
        drafts.append({.kind = kind, .url = url});
}

QList<LinkDraft> LinkEntries::adding(QList<LinkDraft> drafts, LinkKind kind)
{
    drafts.append({.kind = kind});
    return drafts;
}

QList<LinkDraft> LinkEntries::removing(QList<LinkDraft> drafts, const QString &id)
{
    // Every draft with that id is removed; an id that matches nothing returns the list unchanged.
    drafts.removeIf([&](const LinkDraft &draft) { return draft.id == id; });
    return drafts;
}

QList<LinkDraft> LinkEntries::withUrl(QList<LinkDraft> drafts, int index, const QString &url)
{
    // An out-of-range index, such as -1 or drafts.size(), returns the copy untouched.
    if (index >= 0 && index < drafts.size())
        drafts[index].url = url;
    return drafts;
}

QList<LinkDraft> LinkEntries::withLabel(QList<LinkDraft> drafts, int index, const QString &label)
{
    if (index >= 0 && index < drafts.size())
        drafts[index].label = label;
    return drafts;
}

QString LinkEntries::title(LinkKind kind, const QString &label)
{
    // A custom kind with an empty label falls through to "Link". Other kinds ignore their label
    // even when one is set.
    if (kind == LinkKind::custom && !label.isEmpty())
        return label;
    return kindLabel(kind);
}

QString LinkEntries::kindLabel(LinkKind kind)
{
    switch (kind) {
    case LinkKind::website:
        return tr("Website");
    case LinkKind::press:
        return tr("Press");
    case LinkKind::blog:
        return tr("Blog");
    case LinkKind::ir:
        return tr("Investors");
    // The services' own names.
    case LinkKind::linkedin:
        return QStringLiteral("LinkedIn");
    case LinkKind::x:
        return QStringLiteral("X");
    case LinkKind::facebook:
        return QStringLiteral("Facebook");
    case LinkKind::instagram:
        return QStringLiteral("Instagram");
    case LinkKind::youtube:
        return QStringLiteral("YouTube");
    case LinkKind::github:
        return QStringLiteral("GitHub");
    case LinkKind::crunchbase:
        return QStringLiteral("Crunchbase");
    case LinkKind::custom:
        // break rather than return, so custom reaches the "Link" fallback below, as would a value
        // outside the enum.
        break;
    }
    return tr("Link");
}

QString LinkEntries::choiceLabel(LinkKind kind)
{
    // Only custom is named differently on the add buttons than on the entries.
    return kind == LinkKind::custom ? tr("Other") : kindLabel(kind);
}

QString LinkEntries::placeholder(LinkKind kind)
{
    switch (kind) {
    case LinkKind::website:
        return QStringLiteral("https://example.com");
    case LinkKind::press:
        return QStringLiteral("https://example.com/press");
    case LinkKind::blog:
        return QStringLiteral("https://example.com/blog");
    case LinkKind::ir:
        return QStringLiteral("https://investors.example.com");
    case LinkKind::linkedin:
        return QStringLiteral("https://www.linkedin.com/company/example");
    case LinkKind::x:
        return QStringLiteral("https://x.com/example");
    case LinkKind::facebook:
        return QStringLiteral("https://www.facebook.com/example");
    case LinkKind::instagram:
        return QStringLiteral("https://www.instagram.com/example");
    case LinkKind::youtube:
        return QStringLiteral("https://www.youtube.com/@example");
    case LinkKind::github:
        return QStringLiteral("https://github.com/example");
    case LinkKind::crunchbase:
        return QStringLiteral("https://www.crunchbase.com/organization/example");
    case LinkKind::custom:
        return QStringLiteral("https://example.com/careers");
    }
    Q_UNREACHABLE();
}

bool LinkEntries::isStandard(LinkKind kind)
{
    // Linear search over LinkKinds::standard.
    return std::ranges::find(LinkKinds::standard, kind) != LinkKinds::standard.end();
}
