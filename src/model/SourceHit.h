#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

struct ItemRecord;

// One article of a story, as a story's source line shows it.
struct SourceHit {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id CONSTANT)
    Q_PROPERTY(QString domain MEMBER domain CONSTANT)
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QUrl url READ url CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(bool isRead MEMBER isRead CONSTANT)

public:
    qint64 id = 0; // the item's, 0 when it has none
    QString domain; // the outlet, from the item's address when it names none
    QString time; // Age::stamp of the publication, written by CompanyItems
    QString address; // the item's, as stored
    QString title;
    bool isRead = false;

    // The item's source line, its time not yet written.
    static SourceHit from(const ItemRecord &item);

    // Where the hit leads: its address, parsed when asked (most hits are
    // never opened), or the placeholder when that does not parse.
    [[nodiscard]] QUrl url() const;

    // Where a hit whose stored address does not parse leads.
    static QUrl placeholderUrl();

    friend bool operator==(const SourceHit &, const SourceHit &) = default;
};
