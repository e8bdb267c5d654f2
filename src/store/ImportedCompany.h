#pragma once

#include "SourceKind.h"

#include <QList>
#include <QString>

// A company and its feeds as a feed list brings them in.
struct ImportedFeed {
    SourceKind kind = SourceKind::press;
    QString url;
    QString title;
    bool enabled = true;
};

struct ImportedCompany {
    QString name;
    QString domain;
    int tint = 0;
    QList<ImportedFeed> feeds;
};

// What an import added.
struct ImportCounts {
    int companies = 0;
    int feeds = 0;
    // Feeds beyond what their company may keep (Store::maxFeedsPerCompany).
    int feedsLeftOut = 0;
};
