#pragma once

#include <QString>
#include <QStringView>

// Which outlet an article belongs to.
namespace Ranking {

// The address's host as written, without a leading "www."; empty when the
// text is not an absolute address.
QString domain(const QString &url);

// Whether host is domain itself or one of its sub-domains, whatever the case
// of either ("News.Acme.com" is within "acme.com"; "notacme.com" is not).
// Nothing is within an empty domain.
bool isWithinDomain(QStringView host, QStringView domain);

// A short outlet name from one label of a host: the first of two labels;
// of more, the second-to-last, or the one before it when that is a generic
// second level such as "co" in "bbc.co.uk".
QString shortName(const QString &domain);

}
