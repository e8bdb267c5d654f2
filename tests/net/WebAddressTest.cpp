/*
 * Checks isWebAddress on URLs parsed in strict mode: only http or https, in any letter case, with
 * a non-empty host passes; other schemes, an empty host, scheme-relative and relative paths, plain
 * text and the empty string all fail.
 */
#include "QtPrinters.h"
#include "WebAddress.h"

#include <gtest/gtest.h>

// The one rule for what the program fetches or opens.
TEST(WebAddress, OnlyHttpAndHttpsWithAHost)
{
    const std::pair<QString, bool> cases[] = {
        {"https://acme.example/feed", true},
        {"http://acme.example:8080", true},
        {"HTTPS://Acme.Example/", true},
        {"ftp://acme.example/", false},
        {"file:///etc/hostname", false},
        {"javascript:alert(1)", false},
        {"https:///path", false},
        {"//acme.example/feed", false},
        {"/feed", false},
        {"not an address", false},
        {"", false},
    };
    for (const auto &[url, isWeb] : cases)
        EXPECT_EQ(isWebAddress(QUrl(url, QUrl::StrictMode)), isWeb) << url.toStdString();
}
