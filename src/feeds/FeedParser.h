#pragma once

#include "ParsedFeed.h"

#include <QByteArrayView>

#include <optional>

namespace FeedParser {

// Reads a JSON Feed, or any RSS, RDF or Atom document, from its raw bytes.
// Nothing when the bytes are not a feed: not well-formed, or without one
// entry that has both a title and a link. Safe to call from several
// threads at once.
std::optional<ParsedFeed> parse(QByteArrayView data);

// As parse(), but a document that says it is a feed (an RSS, RDF or Atom
// root, a JSON Feed version) is one even without an entry: a new blog or a
// search without hits is a feed all the same, with nothing in it yet.
std::optional<ParsedFeed> parseDocument(QByteArrayView data);

// The same from the start of a longer document, for a reader that needs only
// to know whether it is a feed: the complete entries of an RSS, RDF or Atom
// start that is well formed so far. A JSON Feed is read only whole.
std::optional<ParsedFeed> parseStart(QByteArrayView start);

}
