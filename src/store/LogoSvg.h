#pragma once

#include <QByteArray>

namespace Logos {

// Whether an SVG icon is one this program draws: a small, well-formed
// document that reaches nothing outside itself (no document type, no
// processing instruction such as a style sheet's, no file, device or
// address by href or url(), no script or foreign content) and whose
// drawing, each <use> counted as the copy it makes, is no larger than the
// largest document taken. Drawing costs time in proportion to what is drawn,
// so this bounds the time a logo takes without drawing it first.
bool isDrawableSvg(const QByteArray &data);

}
