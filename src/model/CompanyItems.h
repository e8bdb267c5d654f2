#pragma once

#include "Age.h"
#include "ItemRecord.h"
#include "SourceHit.h"
#include "TitleTokens.h"

#include <QList>
#include <QSet>
#include <QTimeZone>

#include <memory>
#include <optional>
#include <vector>

// A company's stored items with what the panel works out from each: its
// source line and its title's tokens, made the first time the item is
// shown. Kept between reloads, so that an item read again unchanged keeps
// them, and a source line's time is written again only when its form
// changes, as a day or a week goes by.
class CompanyItems
{
public:
    // What is worked out for an item once it is shown.
    struct Shown {
        SourceHit hit; // its time as last written
        QList<qsizetype> tokens; // of its title, from this company's table
        std::optional<Age::StampForm> stampForm; // of hit.time; none before one is written
    };

    struct Entry {
        ItemRecord record; // without its summary, which nothing here shows
        qint64 publishedMsecs = 0;
        // Apart, so that the many items never shown (outside the time
        // window) cost only their record.
        std::unique_ptr<Shown> shown;
    };

    // Takes the company's items as just read, in the store's order: all of
    // them, or only those published after a time (in milliseconds since the
    // epoch). An item whose address, title, outlet and date are unchanged
    // keeps what was worked out for it.
    void update(QList<ItemRecord> items, std::optional<qint64> publishedAfter = std::nullopt);

    // Whether the items as last read hold every item published after that
    // time (none: every item), so that a time window from it needs no read.
    bool covers(std::optional<qint64> publishedAfter) const
    {
        return !m_readAfter || (publishedAfter && *publishedAfter >= *m_readAfter);
    }

    qsizetype size() const { return static_cast<qsizetype>(m_entries.size()); }
    // Changes whenever the items or what was worked out from them change:
    // what is made from the same positions of the same generation is the same.
    quint64 generation() const { return m_generation; }
    const Entry &at(qsizetype position) const { return m_entries[static_cast<std::size_t>(position)]; }

    // Applies a change the store just made to some items' marks (read,
    // hidden) to the items as last read; whether any of them is here.
    template<typename Change>
    bool mark(const QSet<qint64> &ids, Change change)
    {
        bool found = false;
        for (Entry &entry : m_entries) {
            if (!entry.record.id || !ids.contains(*entry.record.id))
                continue;
            change(entry.record);
            if (entry.shown)
                entry.shown->hit.isRead = entry.record.isRead;
            found = true;
        }
        if (found)
            ++m_generation;
        return found;
    }

    // Makes ready the entries at these positions to be shown as of
    // forms.now(): their source lines, times written, and their tokens.
    void prepare(const QList<qsizetype> &positions, const Age::StampForms &forms);

    // The stories among these prepared entries, as lists of their positions;
    // see Ranking::cluster().
    QList<QList<qsizetype>> stories(const QList<qsizetype> &positions) const;

private:
    Entry &mutableAt(qsizetype position) { return m_entries[static_cast<std::size_t>(position)]; }

    // One copy of each outlet and grade text, which most items repeat.
    void share(QString &text);

    std::vector<Entry> m_entries;
    QSet<QString> m_texts;
    std::optional<qint64> m_readAfter; // the time the items were read after
    Ranking::TitleTokens m_tokens;
    QTimeZone m_stampZone; // of the times written
    quint64 m_generation = 0;
};
