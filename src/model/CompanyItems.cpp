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

void CompanyItems::update(QList<ItemRecord> items)
{
    QHash<qint64, qsizetype> known; // position of each entry by item id
    known.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (const std::optional<qint64> id = m_entries.at(i).record.id)
            known.insert(*id, i);
    }

    QList<Entry> entries;
    entries.reserve(items.size());
    for (ItemRecord &item : items) {
        item.summary.reset();
        const auto found = item.id ? known.constFind(*item.id) : known.cend();
        if (found != known.cend() && showsAlike(m_entries.at(*found).record, item)) {
            Entry &entry = entries.emplaceBack(std::move(m_entries[*found]));
            entry.hit.isRead = item.isRead;
            entry.record = std::move(item);
            continue;
        }
        Entry &entry = entries.emplaceBack();
        entry.publishedMsecs = item.publishedAt.toMSecsSinceEpoch();
        entry.record = std::move(item);
    }
    m_entries = std::move(entries);

    // The table keeps the words of items long gone; when it has grown far
    // beyond what the items now read could need, it starts again.
    if (m_tokens.count() > wordsPerItemAtMost * std::max<qsizetype>(m_entries.size(), 1000)) {
        m_tokens = {};
        for (Entry &entry : m_entries) {
            entry.isPrepared = false;
            entry.tokens.clear();
        }
    }
}

void CompanyItems::prepare(const QList<qsizetype> &positions, const Age::StampForms &forms)
{
    const QTimeZone zone = forms.now().timeZone();
    if (zone != m_stampZone) {
        for (Entry &entry : m_entries)
            entry.stampForm.reset();
        m_stampZone = zone;
    }
    for (const qsizetype position : positions) {
        Entry &entry = m_entries[position];
        if (!entry.isPrepared) {
            entry.hit = SourceHit::from(entry.record);
            m_tokens.append(entry.record.title, entry.tokens);
            entry.isPrepared = true;
        }
        const Age::StampForm form = forms.of(entry.publishedMsecs);
        if (entry.stampForm != form) {
            entry.hit.time = Age::stamp(entry.record.publishedAt, form, zone);
            entry.stampForm = form;
        }
    }
}

QList<QList<qsizetype>> CompanyItems::stories(const QList<qsizetype> &positions) const
{
    QList<Ranking::TokenisedTitle> titles;
    titles.reserve(positions.size());
    for (const qsizetype position : positions) {
        const Entry &entry = m_entries.at(position);
        titles.append({entry.tokens, entry.publishedMsecs});
    }
    QList<QList<qsizetype>> stories = Ranking::clusterPositions(titles, m_tokens.count(), Ranking::storySpan);
    for (QList<qsizetype> &story : stories) {
        for (qsizetype &member : story)
            member = positions.at(member);
    }
    return stories;
}
