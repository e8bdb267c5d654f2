#pragma once

#include "OpmlOutline.h"
#include "ProjectAddresses.h"

#include <QByteArray>

// Writes an OPML 2.0 feed list in UTF-8: one outline per group holding one
// outline per feed, Oxbell's marks in a namespace of its own.
namespace OpmlWriter {

// The namespace of the kind and enabled attributes, under the project page.
inline constexpr auto markNamespace = ProjectAddresses::opmlNamespace;

QByteArray write(const QList<OpmlGroup> &groups);

}
