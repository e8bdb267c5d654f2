// What the feed views write about a feed.
#include "FeedValues.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// reason rewrites only exact known errors: a change of case or a trailing space leaves the stored
// text as it is, and an empty error reads Unknown.
TEST(FeedValues, FailuresReadInPlainWords)
{
    const struct {
        const char *lastError;
        SourceAuth auth;
        const char *reason;
    } cases[] = {
        {"", SourceAuth::none, "Unknown"},
        {"unparseable", SourceAuth::none, "Not a feed — the page loads but has no items in it"},
        {"unsupported URL", SourceAuth::none, "Not a usable address"},
        {"HTTP 503", SourceAuth::none, "HTTP 503"},
        {"Unparseable", SourceAuth::none, "Unparseable"},
        {"unsupported URL ", SourceAuth::none, "unsupported URL "},
        // A refusal tells a feed without access to get some, and one with
        // access to check it.
        {"HTTP 401", SourceAuth::none, "Needs access — add a key, token or password in the feed's settings"},
        {"HTTP 403", SourceAuth::none, "Needs access — add a key, token or password in the feed's settings"},
        {"HTTP 401", SourceAuth::apiKey, "Access refused — check the key"},
        {"HTTP 403", SourceAuth::basic, "Access refused — check the key"},
        {"HTTP 404", SourceAuth::bearer, "HTTP 404"},
        {"No access: the secret store is locked", SourceAuth::bearer, "No access: the secret store is locked"},
    };
    // A 401 or 403 asks for access when the feed has none and asks to check the key for every
    // other access kind; other HTTP codes pass through unchanged.
    for (const auto &each : cases) {
        EXPECT_EQ(FeedValues::reason(QString::fromUtf8(each.lastError), each.auth), QString::fromUtf8(each.reason))
            << each.lastError;
    }
}

// kinds returns maps with a label key; the test fixes both the labels and their order.
TEST(FeedValues, KindPickerOffersEveryKindInOrder)
{
    QStringList kinds;
    for (const QVariant &kind : FeedValues::kinds())
        kinds.append(kind.toMap().value("label").toString());
    EXPECT_EQ(kinds, QStringList({"Press releases", "Blog", "Investor relations", "Status page", "Google News", "Wire",
                                  "National", "Trade"}));
}

// OAuth stays in the list, labelled as unsupported.
TEST(FeedValues, AccessPickerOffersEveryKindWithOAuthMarkedUnsupported)
{
    QStringList auths;
    for (const QVariant &auth : FeedValues::auths())
        auths.append(auth.toMap().value("label").toString());
    EXPECT_EQ(auths, QStringList({"None — open feed", "Contact email", "API key", "Bearer token",
                                  "User name and password", "OAuth app — not supported yet"}));
}

// A form that could not save its access says why, each reason in words of
// its own, and nothing once it saved.
TEST(FeedValues, EveryAccessRefusalReadsDifferently)
{
    // Walks every key of AccessOutcome through its meta-object, so each declared outcome is
    // checked without listing them by hand.
    const QMetaEnum outcomes = QMetaEnum::fromType<AccessOutcome>();
    QSet<QString> reasons;
    for (int i = 0; i < outcomes.keyCount(); ++i) {
        const auto outcome = static_cast<AccessOutcome>(outcomes.value(i));
        const QString reason = FeedValues::accessRefusal(outcome, QStringLiteral("Acme"));
        EXPECT_EQ(reason.isEmpty(), outcome == AccessOutcome::saved) << outcomes.key(i);
        reasons.insert(reason);
    }
    // The set is as large as the key count only if no two outcomes share a reason; saved alone
    // maps to the empty string.
    EXPECT_EQ(reasons.size(), outcomes.keyCount());
}

}
