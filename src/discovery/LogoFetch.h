#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

namespace Logos {

// Downloads a candidate logo from a public http(s) address, redirects
// included: the body of a 2xx answer longer than 100 bytes (shorter ones are
// placeholders), or nothing. Whether the bytes are an image is for
// Logos::save to find out.
QCoro::Task<std::optional<QByteArray>> fetch(QString address);

}
