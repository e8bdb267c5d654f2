#pragma once

#include "ProjectAddresses.h"

#include <QByteArray>

// How the program introduces itself to the sites it reads: the product token,
// then where to learn about it and whom to write to, as the build names them.
namespace UserAgent {

inline constexpr char product[] = "pelmor/0.1";
inline const QByteArray full = QByteArray(product) + " (+" + ProjectAddresses::homepage
    + "; contact: " + ProjectAddresses::contact + ')';

}
