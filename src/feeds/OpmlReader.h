#pragma once

#include "OpmlOutline.h"

#include <QByteArrayView>

// Reads an OPML feed list. Folders may nest; each feed belongs to the
// outline it sits in directly. Documents that declare a document type are
// refused: OPML has no use for one, and entities are how hostile files blow
// up.
namespace OpmlReader {

struct Reading {
    QList<OpmlGroup> groups;
    // Why the document could not be read; empty when it was.
    QString error;
};

Reading read(QByteArrayView data);

}
