/*
 * Checks the link helpers through table-driven cases: canonicalize strips tracking parameters,
 * fragments and a trailing slash but keeps the rest of an address byte for byte, and
 * unwrapGoogleNews pulls the target out of the news service's links only when the host really is
 * that service. The outlet tests check how domain, shortName and isWithinDomain reduce a host.
 * Each loop streams the failing input, so one bad case does not hide the others.
 */
#include "Links.h"
#include "Outlets.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <tuple>

// Tracking names match in any case and after decoding (utm%5Fsource), yet referrer and sources
// survive, so a name must match whole. Empty pairs vanish and the remaining parameters keep their
// order, b before a.
TEST(Links, CanonicalizeDropsTrackingAndKeepsEverythingElseAsWritten)
{
    // Only one trailing slash goes (p// becomes p/), a bare / path stays, and scheme and host keep
    // their case.
    const std::pair<QString, QString> cases[] = {
        {"https://a.com/p?utm_source=x&id=7&UTM_Medium=y#top", "https://a.com/p?id=7"},
        {"https://a.com/p?utm_source=x&fbclid=1&GCLID=2&mc_cid=3&mc_eid=4&ref=5&source=6&cmpid=7", "https://a.com/p"},
        {"https://a.com/p?", "https://a.com/p"},
        {"https://a.com/p?&&", "https://a.com/p"},
        {"https://a.com/p?b=2&&a=1", "https://a.com/p?b=2&a=1"},
        {"https://a.com/p?utm%5Fsource=x&q=1", "https://a.com/p?q=1"},
        // Values keep their bytes: no decoding, no re-encoding of "+" or "%20".
        {"https://a.com/p?q=a+b%20c&flag&x=%2F", "https://a.com/p?q=a+b%20c&flag&x=%2F"},
        {"https://a.com/p?referrer=1&sources=2", "https://a.com/p?referrer=1&sources=2"},
        {"https://a.com/p//", "https://a.com/p/"},
        {"https://a.com/", "https://a.com/"},
        {"https://a.com", "https://a.com"},
        {"https://a.com/p/?ref=home", "https://a.com/p"},
        {"HTTPS://News.Example.COM/Story/", "HTTPS://News.Example.COM/Story"},
        {"https://user:pw@Example.com:8443/a/#x", "https://user:pw@Example.com:8443/a"},
        {"https://a.com?utm_x=1#f", "https://a.com"},
        {"https://a.com/café/", "https://a.com/café"},
    };
    for (const auto &[url, canonical] : cases)
        EXPECT_EQ(Ranking::canonicalize(url), canonical) << url.toStdString();
}

TEST(Links, TextThatIsNoAbsoluteAddressIsLeftAlone)
{
    // A relative path, other schemes, a space in the path, a bad escape (%zz) and a leading space
    // all count as not absolute, so nothing is trimmed or repaired.
    const QString texts[] = {"not a url", "", "/relative/path?utm_source=x", "mailto:a@b.com",
                             "file:///tmp/x/", "https://a.com/a b/", "https://a.com/p?q=%zz#f",
                             " https://a.com/p/"};
    for (const QString &text : texts) {
        EXPECT_EQ(Ranking::canonicalize(text), text) << text.toStdString();
        EXPECT_EQ(Ranking::unwrapGoogleNews(text), text) << text.toStdString();
        EXPECT_EQ(Ranking::domain(text), QString()) << text.toStdString();
    }
}

TEST(Links, UnwrapGoogleNewsTakesTheFirstUrlParameterOfItsLinksOnly)
{
    // The host matches in any case with any label in front, whatever the path; the value is
    // percent-decoded while a literal + stays, and fakenews.google.com fails because no dot
    // precedes news.google.com.
    const std::pair<QString, QString> cases[] = {
        {"https://news.google.com/url?sa=t&url=https%3A%2F%2Facme.com%2Fa%3Fb%3D1&ct=ga", "https://acme.com/a?b=1"},
        {"https://NEWS.Google.com/url?url=https://acme.com/a+b", "https://acme.com/a+b"},
        {"https://uk.news.google.com/x?url=https://acme.com/", "https://acme.com/"},
        {"https://news.google.com/x?url=https://first.com/&url=https://second.com/", "https://first.com/"},
        // Unchanged: the name is case-sensitive, the first one is empty, or there is none.
        {"https://news.google.com/x?URL=https://acme.com/", "https://news.google.com/x?URL=https://acme.com/"},
        {"https://news.google.com/x?url=&url=https://acme.com/", "https://news.google.com/x?url=&url=https://acme.com/"},
        {"https://news.google.com/rss/articles/CBMiK2h0?oc=5", "https://news.google.com/rss/articles/CBMiK2h0?oc=5"},
        // Only the host counts, not the text mentioning it.
        {"https://evil.com/news.google.com?url=https://x.com/", "https://evil.com/news.google.com?url=https://x.com/"},
        {"https://evil.com/r?next=news.google.com&url=https://x.com/",
         "https://evil.com/r?next=news.google.com&url=https://x.com/"},
        {"https://news.google.com.evil.com/?url=https://x.com/", "https://news.google.com.evil.com/?url=https://x.com/"},
        {"https://fakenews.google.com/?url=https://x.com/", "https://fakenews.google.com/?url=https://x.com/"},
    };
    for (const auto &[link, unwrapped] : cases)
        EXPECT_EQ(Ranking::unwrapGoogleNews(link), unwrapped) << link.toStdString();
}

TEST(Outlets, DomainIsTheHostAsWrittenWithoutWww)
{
    // Only a first label of exactly www goes, so www2 and m stay; a non-ASCII host stays in
    // Unicode.
    const std::pair<QString, QString> cases[] = {
        {"https://www.reuters.com/a", "reuters.com"},
        {"https://www2.reuters.com/a", "www2.reuters.com"},
        {"https://m.reuters.com", "m.reuters.com"},
        {"https://News.Example.COM/a", "News.Example.COM"},
        {"https://user@www.acme.com:8080/x?y#z", "acme.com"},
        {"https://acme.com?q=1", "acme.com"},
        {"https://bücher.de/x", "bücher.de"},
    };
    for (const auto &[url, domain] : cases)
        EXPECT_EQ(Ranking::domain(url), domain) << url.toStdString();
}

TEST(Outlets, ShortNameTakesOneLabel)
{
    // Two-label suffixes such as co.uk and gov.au are stepped over, otherwise the second-to-last
    // label wins; "a..b." expects the empty labels from stray dots to be passed over.
    const std::pair<QString, QString> cases[] = {
        {"localhost", "localhost"},
        {"", ""},
        {"reuters.com", "reuters"},
        {"bbc.co.uk", "bbc"},
        {"news.bbc.co.uk", "bbc"},
        {"agency.gov.au", "agency"},
        {"abc.net.au", "abc"},
        {"news.reuters.com", "reuters"},
        {"feeds.example.de", "example"},
        {"a..b.", "a"},
    };
    for (const auto &[domain, name] : cases)
        EXPECT_EQ(Ranking::shortName(domain), name) << domain.toStdString();
}

// One rule for owned outlets, the news service's links and a site's own
// pages; a mixed-case host once fell outside some of them.
TEST(Outlets, WithinADomainIsTheDomainOrASubDomainInAnyCase)
{
    // A host counts when it equals the domain or ends in a dot plus the domain, both compared
    // without case; containment runs one way, and an empty domain matches nothing.
    const std::tuple<QString, QString, bool> cases[] = {
        {"acme.com", "acme.com", true},
        {"news.acme.com", "acme.com", true},
        {"News.Acme.COM", "acme.com", true},
        {"www.acme.com", "Acme.com", true},
        {"a.b.acme.com", "acme.com", true},
        {"notacme.com", "acme.com", false},
        {"acme.com.evil.example", "acme.com", false},
        {"acme.co", "acme.com", false},
        {"com", "acme.com", false},
        {"acme.com", "", false},
        {"", "", false},
    };
    for (const auto &[host, domain, within] : cases)
        EXPECT_EQ(Ranking::isWithinDomain(host, domain), within) << host.toStdString() << " in " << domain.toStdString();
}
