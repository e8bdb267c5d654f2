#pragma once

#include "HostLookup.h"
#include "HttpResult.h"

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QList>
#include <QUrl>

#include <variant>

// Where a request for a web address goes, found before it is sent, so that
// the addresses judged are the ones connected to.
struct Destination {
    // The addresses to connect to in turn, the name kept for TLS and the Host
    // field. None when the name is left to whoever connects: a request
    // ConnectTo routes, or one through a proxy, which resolves names itself.
    QList<QHostAddress> addresses;
    // Whether the request stays on the web: every address is public (see
    // isPublicHost), or for a name left to others, its spelling is
    // (isPublicAddress).
    bool isPublic = false;
};

// url's destination, or why it has none (its name does not resolve).
QCoro::Task<std::variant<Destination, HttpError>> findDestination(QUrl url, QDeadlineTimer deadline,
                                                                  HostLookup lookUp = lookUpHost);
