#include "Addresses.h"
#include "DomainName.h"
#include "Links.h"
#include "NewsSearch.h"
#include "Outlets.h"

#include <QString>
#include <QUrl>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool hasSpace(const QString &text)
{
    return std::ranges::any_of(text, [](QChar character) { return character.isSpace(); });
}

bool isWebAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

// A typed domain and the company's name are user text; a link and its page
// come from hostile sites. The input is cut at its first line break into
// two such texts.
void check(const QString &first, const QString &second)
{
    // Normalising, judging and naming a typed domain.
    const QString domain = Discovery::normalize(first);
    if (domain.contains(u'/'))
        __builtin_trap();
    if (Discovery::isValidDomain(domain)
        && (hasSpace(domain) || !domain.contains(u'.') || Discovery::prettyName(domain).isEmpty()))
        __builtin_trap();
    const QString search = Discovery::googleNewsURL(second, domain);
    if (!search.endsWith(u"&hl=en-US&gl=US&ceid=US:en") || hasSpace(search) || !isWebAddress(search))
        __builtin_trap();

    // Addresses found on pages, made absolute and compared.
    const QUrl base(first);
    if (const std::optional<QString> absolute = Discovery::absolutize(second, base);
        absolute && !isWebAddress(*absolute))
        __builtin_trap();
    Discovery::tidy(QUrl(second));
    Discovery::tidyPath(second);

    // Hosts and outlets of article links.
    const QString outlet = Ranking::domain(second);
    Ranking::shortName(outlet);
    Ranking::canonicalize(second);
    Ranking::unwrapGoogleNews(second);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype lineBreak = text.indexOf(u'\n');
    check(text.left(lineBreak), lineBreak < 0 ? text : text.sliced(lineBreak + 1));
    return 0;
}
