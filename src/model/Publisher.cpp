/*
 * Turns per-outlet item counts into ranked tiles for the source bar. tally adds up items per
 * publisher domain. rank builds one tile per counted domain through outlet, fills in its count,
 * ownership and visibility from the Context, and then sorts with order. reshow changes only
 * visibility and sorts again, so counts and tiles stay as they were built.
 */
#include "Publisher.h"

#include "BrandStyle.h"
#include "Outlets.h"

#include <algorithm>
#include <tuple>

namespace {

// Owned first, then shown, then most items, then by domain.
void order(QList<Publisher> &publishers)
{
    // Negating each flag sorts true before false, and negating the count puts larger counts first;
    // the domain is the final tie-break and compares ascending. For example, shown outlets with 5
    // and 3 items come out 5 first, and two outlets with equal counts fall back to domain order.
    std::ranges::sort(publishers, [](const Publisher &a, const Publisher &b) {
        return std::tuple(!a.isOwned, !a.isShown, -a.count, a.domain) < std::tuple(!b.isOwned, !b.isShown, -b.count, b.domain);
    });
}

// An outlet is owned when it lies within any tracked company's domain, as Ranking::isWithinDomain
// judges it; an empty set owns nothing.
bool ownedBy(const QString &domain, const QSet<QString> &ownedDomains)
{
    return std::ranges::any_of(ownedDomains, [&](const QString &owned) { return Ranking::isWithinDomain(domain, owned); });
}

}

void Publisher::tally(const QList<ItemRecord> &items, QHash<QString, int> &counts)
{
    for (const ItemRecord &item : items) {
        // Counts add onto existing entries, so several lists can be tallied into one hash.
        if (!item.publisher.isEmpty())
            ++counts[item.publisher];
    }
}

Publisher Publisher::outlet(const QString &domain, const QString &name)
{
    const std::optional<BrandStyle> style = BrandStyle::known(domain);
    return {
        .id = domain,
        .domain = domain,
        .label = name.isEmpty() ? domain : name,
        .mark = style ? style->mark : Ranking::shortName(domain).left(2).toUpper(),
        .tint = style ? style->tint : tintFor(domain),
    };
}

QList<Publisher> Publisher::rank(const QHash<QString, int> &counts, const Context &context)
{
    QList<Publisher> publishers;
    publishers.reserve(counts.size());
    // Each key yields exactly one tile. A domain with no catalog name gets an empty name here, so
    // outlet labels it with the domain.
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        const QString &domain = count.key();
        Publisher publisher = outlet(domain, context.names.value(domain));
        publisher.count = count.value();
        publisher.isOwned = ownedBy(domain, context.ownedDomains);
        publisher.isShown = !context.hidden.contains(domain);
        publishers.append(std::move(publisher));
    }
    order(publishers);
    return publishers;
}

void Publisher::reshow(QList<Publisher> &publishers, const QSet<QString> &hidden)
{
    for (Publisher &publisher : publishers)
        publisher.isShown = !hidden.contains(publisher.domain);
    order(publishers);
}

QList<Publisher> Publisher::rank(const QList<ItemRecord> &items, const Context &context)
{
    QHash<QString, int> counts;
    tally(items, counts);
    return rank(counts, context);
}

QColor Publisher::tintFor(const QString &domain)
{
    int hue = 77;
    if (!domain.isEmpty()) {
        // The hash runs over the UTF-8 bytes with fixed constants, so a domain gets the same hue
        // on every run. An empty domain keeps the fixed default hue.
        quint64 hash = 0xcbf29ce484222325u;
        for (const char byte : domain.toUtf8()) {
            hash ^= static_cast<quint8>(byte);
            hash *= 0x100000001b3u;
        }
        // The modulo keeps the hue within 0 to 359 degrees.
        hue = static_cast<int>(hash % 360);
    }
    // Saturation and value are fixed, so generated tints differ only in hue.
    return QColor::fromHsvF(static_cast<float>(hue) / 360.0f, 0.45f, 0.62f);
}
