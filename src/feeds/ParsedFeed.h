#pragma once

#include "ParsedItem.h"

#include <QList>
#include <QString>

// What one document yields: its own title and its usable entries.
struct ParsedFeed {
    QString title; // possibly empty
    // In document order; empty only for a feed document that has no usable
    // entry (FeedParser::parseDocument).
    QList<ParsedItem> items;

    friend bool operator==(const ParsedFeed &, const ParsedFeed &) = default;
};
