#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

#include <optional>

namespace Logos {

// The size of every image an icon file (ICO or CUR) holds, as decoding it
// makes it: an embedded PNG by its own header, whatever the icon's directory
// declares for it. Nothing for bytes that are no well-formed icon.
std::optional<QList<QSize>> iconFrameSizes(const QByteArray &data);

}
