#pragma once

#include <QUrl>

// Whether url is an http or https address with a host: the only addresses
// the program fetches or opens. QUrl lower-cases the scheme, so "HTTPS://"
// is one too.
bool isWebAddress(const QUrl &url);
