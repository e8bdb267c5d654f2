#pragma once

#include "HttpHeaders.h"

#include <QString>
#include <QUrl>

namespace Discovery {

// A fetched page: its decoded text, the address it finally came from, and
// the header fields of that answer.
struct Page {
    QString text;
    QUrl url;
    HttpHeaders headers;
};

}
