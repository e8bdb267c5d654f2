// What the feed views write about a feed.
#include "FeedValues.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(FeedValues, FailuresReadInPlainWords)
{
    const struct {
        const char *lastError;
        const char *reason;
    } cases[] = {
        {"", "Unknown"},
        {"unparseable", "Not a feed — the page loads but has no items in it"},
        {"unsupported URL", "Not a usable address"},
        {"HTTP 503", "HTTP 503"},
        {"Unparseable", "Unparseable"},
        {"unsupported URL ", "unsupported URL "},
    };
    for (const auto &each : cases)
        EXPECT_EQ(FeedValues::reason(QString::fromUtf8(each.lastError)), QString::fromUtf8(each.reason)) << each.lastError;
}

TEST(FeedValues, KindPickerOffersEveryKindInOrder)
{
    QStringList kinds;
    for (const QVariant &kind : FeedValues::kinds())
        kinds.append(kind.toMap().value("label").toString());
    EXPECT_EQ(kinds, QStringList({"Press releases", "Blog", "Investor relations", "Status page", "Google News", "Wire",
                                  "National", "Trade"}));
}

}
