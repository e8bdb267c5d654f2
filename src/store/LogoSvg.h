#pragma once

#include <QByteArray>

namespace Logos {

// Whether an SVG icon is one this program draws: a small, well-formed
// document that names no other image (no local file, no address) and whose
// drawing, each <use> counted as the copy it makes, is no larger than the
// largest document taken. Drawing costs time in proportion to what is drawn,
// so this bounds the time a logo takes without drawing it first.
bool isDrawableSvg(const QByteArray &data);

}
