#pragma once

#include <QHostAddress>
#include <QUrl>

// Whether the program may fetch url on the strength of what a web page or a
// redirect says, judged by its spelling: http(s) to a named host or a global
// IP address, never localhost or a loopback, private, link-local or
// unspecified address of the user's own machine or network. What a name
// resolves to is judged where it is connected to (HttpClient).
bool isPublicAddress(const QUrl &url);

// Whether address, one a name resolved to or a literal one, is a global
// address outside the user's own machine and network.
bool isPublicHost(const QHostAddress &address);
