#pragma once

#include "Company.h"
#include "NotifyLevel.h"
#include "Story.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// A desktop notification about stories a scan brought: one story, or several
// of one company gathered into one notice.
struct StoryNotice {
    QString summary;
    QString body;
    // The one story the notice opens when activated; none for a gathered notice.
    std::optional<Story> story;

    friend bool operator==(const StoryNotice &, const StoryNotice &) = default;
};

namespace StoryNotices {

// What a scan has to say, from the companies as reloaded after it.
struct Scan {
    // The highest item id stored before the scan; 0 when the database held none.
    qint64 lastItemIdBefore = 0;
    // Companies whose feeds had been read before the scan: only they notify.
    QSet<qint64> readBefore;
    // Each company's notify level.
    QHash<qint64, NotifyLevel> levels;
};

// Stories are new when their newest item was stored by the scan and published
// within the last day; each is told when its grade is at or above its
// company's level, and more than three of one company are told together.
QList<StoryNotice> after(const QList<Company> &companies, const Scan &scan);

}
