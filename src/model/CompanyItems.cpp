/*
 * Keeps a company's items between reloads together with lazily made display data: a source line, a
 * written time and title tokens. update replaces the records, carrying over the Shown data of
 * items whose visible fields are unchanged. prepare creates or refreshes that data for given
 * positions, and stories groups prepared positions into clusters. m_generation goes up on every
 * change that could alter what is shown, so callers can reuse what they made from an unchanged
 * generation.
 */
#include "CompanyItems.h"

#include "Clustering.h"

#include <QHash>

#include <algorithm>

namespace {

// Far more distinct words than titles of any language bring, per item.
constexpr qsizetype wordsPerItemAtMost = 16;

// Whether what the panel works out from an item is the same for both.
bool showsAlike(const ItemRecord &a, const ItemRecord &b)
{
    return a.title == b.title && a.url == b.url && a.publisher == b.publisher && a.publishedAt == b.publishedAt;
}

}

void CompanyItems::update(QList<ItemRecord> items, std::optional<qint64> publishedAfter)
{
    m_readAfter = publishedAfter;
    // Only entries already shown and carrying an id can hand their worked-out data on.
    QHash<qint64, qsizetype> known; // position of each entry shown before, by item id
    for (qsizetype i = 0; i < size(); ++i) {
        if (at(i).shown && at(i).record.id)
            known.insert(*at(i).record.id, i);
    }

    bool same = items.size() == size();
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(items.size()));
    for (ItemRecord &item : items) {
        // Summaries are dropped before the comparison below, so stored records, which also lack
        // them, compare equal.
        item.summary.reset();
        // When same is still true the sizes match and this index is in range; once it is false,
        // the && stops at `same` and at() is never called.
        same = same && at(static_cast<qsizetype>(entries.size())).record == item;
        share(item.publisher);
        share(item.severity);
        Entry &fresh = entries.emplace_back();
        fresh.publishedMsecs = item.publishedAt.toMSecsSinceEpoch();
        const auto found = item.id ? known.constFind(*item.id) : known.cend();
        if (found != known.cend() && showsAlike(at(*found).record, item)) {
            fresh.shown = std::move(mutableAt(*found).shown);
            // isRead is not part of showsAlike, so a carried-over source line takes the new read
            // mark.
            fresh.shown->hit.isRead = item.isRead;
        }
        fresh.record = std::move(item);
    }
    m_entries = std::move(entries);
    if (!same)
        ++m_generation;

    // The table keeps the words of items long gone; when it has grown far
    // beyond what the items now read could need, it starts again.
    if (m_tokens.count() > wordsPerItemAtMost * std::max<qsizetype>(size(), 1000)) {
        m_tokens = {};
        for (Entry &each : m_entries)
            each.shown.reset();
        ++m_generation;
    }
}

void CompanyItems::share(QString &text)
{
    const auto known = m_texts.constFind(text);
    if (known == m_texts.cend())
        m_texts.insert(text);
    else
        text = *known;
}

void CompanyItems::prepare(const QList<qsizetype> &positions, const Age::StampForms &forms)
{
    const QTimeZone zone = forms.now().timeZone();
    // A changed time zone makes every written time stale, so their forms are reset and each is
    // written again when next prepared.
    if (zone != m_stampZone) {
        for (Entry &each : m_entries) {
            if (each.shown)
                each.shown->stampForm.reset();
        }
        m_stampZone = zone;
        ++m_generation;
    }
    for (const qsizetype position : positions) {
        Entry &entry = mutableAt(position);
        // The first preparation makes the source line and appends the title's words to the
        // company's token table.
        if (!entry.shown) {
            entry.shown = std::make_unique<Shown>();
            entry.shown->hit = SourceHit::from(entry.record);
            m_tokens.append(entry.record.title, entry.shown->tokens);
            ++m_generation;
        }
        const Age::StampForm form = forms.of(entry.publishedMsecs);
        // A fresh Shown has no form, so its time is always written the first time.
        if (entry.shown->stampForm != form) {
            entry.shown->hit.time = Age::stamp(entry.record.publishedAt, form, zone);
            entry.shown->stampForm = form;
            ++m_generation;
        }
    }
}

QList<QList<qsizetype>> CompanyItems::stories(const QList<qsizetype> &positions) const
{
    QList<Ranking::TokenisedTitle> titles;
    titles.reserve(positions.size());
    for (const qsizetype position : positions) {
        const Entry &entry = at(position);
        // Every position must already be prepared: shown is dereferenced without a check.
        titles.append({entry.shown->tokens, entry.publishedMsecs});
    }
    QList<QList<qsizetype>> stories = Ranking::clusterPositions(titles, m_tokens.count(), Ranking::storySpan);
    for (QList<qsizetype> &story : stories) {
        for (qsizetype &member : story)
            member = positions.at(member);
    }
    return stories;
}
