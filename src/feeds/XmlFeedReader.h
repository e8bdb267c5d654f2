#pragma once

#include "ParsedFeed.h"

#include <QByteArrayView>

#include <optional>

// RSS, RDF and Atom through expat, without namespace processing: names
// arrive as written ("dc:date"). The encoding comes from the byte-order mark
// or the XML declaration. Nothing outside the document is ever loaded, and
// entity expansion is bounded.
namespace XmlFeedReader {

// Nothing when the document is not well formed, even after complete entries,
// or when it has no complete entry and its root is no feed's (rss, RDF, feed).
std::optional<ParsedFeed> read(QByteArrayView data);

// The entries complete within the start of a longer document; nothing when
// that start is not well formed so far.
std::optional<ParsedFeed> readStart(QByteArrayView start);

}
