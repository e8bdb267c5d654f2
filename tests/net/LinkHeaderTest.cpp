#include "LinkHeader.h"

#include <gtest/gtest.h>

namespace {

std::string describe(const QList<HttpLink> &links)
{
    std::string text;
    for (const HttpLink &link : links) {
        text += "<" + link.target.toStdString() + ">";
        for (const auto &[name, value] : link.parameters)
            text += "; " + name.toStdString() + "=" + value.toStdString();
        text += "\n";
    }
    return text;
}

TEST(LinkHeader, FieldsAreReadAsTheWebLinkingFormatWritesThem)
{
    const std::pair<QByteArray, std::string> cases[] = {
        {R"(<https://acme.example/feed.xml>; rel="alternate"; type="application/rss+xml")",
         "<https://acme.example/feed.xml>; rel=alternate; type=application/rss+xml\n"},
        // Several links in one field; commas and semicolons inside quotes and targets.
        {R"(</a;b,c>; REL=alternate; title="News, views; \"more\"", </b>;rel=next)",
         "</a;b,c>; rel=alternate; title=News, views; \"more\"\n</b>; rel=next\n"},
        // A parameter without a value, white space around the equals sign.
        {"</c> ; rel = \"preload\" ; crossorigin", "</c>; rel=preload; crossorigin=\n"},
        // Malformed links are skipped, the ones after them still read.
        {R"(no-brackets; rel=x, </ok>; rel="a")", "</ok>; rel=a\n"},
        {R"(</bad>; rel="a" junk, </ok>)", "</ok>\n"},
        {R"(</unclosed; rel=a, </ok>)", "</unclosed; rel=a, </ok>\n"}, // the target runs to the first '>'
        {R"(</unclosed; rel=a)", ""},
        {R"(</t>; title="unclosed)", "</t>; title=unclosed\n"},
        {"", ""},
        {",,, ;", ""},
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(describe(linksIn({{"Link", value}})), expected) << value.toStdString();
}

TEST(LinkHeader, EveryLinkFieldCountsAndOthersDoNot)
{
    const HttpHeaders headers{{"link", "</one>; rel=a"}, {"Content-Type", "text/html"}, {"LINK", "</two>"}};
    EXPECT_EQ(describe(linksIn(headers)), "</one>; rel=a\n</two>\n");
    const HttpLink link{"/x", {{"rel", "first"}, {"rel", "second"}}};
    EXPECT_EQ(link.parameter(u"rel"), "first");
    EXPECT_EQ(link.parameter(u"type"), std::nullopt);
}

} // namespace
