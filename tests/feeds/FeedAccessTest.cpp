// What a feed that needs access sends, from its kind and its secret.
#include "FeedAccess.h"

#include "QtPrinters.h"
#include "Version.h"

#include <gtest/gtest.h>

TEST(FeedAccess, EachKindSendsItsFieldsAndOnlyFitSecretsGoOut)
{
    const QByteArray agent = QByteArray("Oxbell/") + Version::marketingVersion + " (news@acme.example)";
    const struct {
        SourceAuth auth;
        FeedSecret secret;
        HttpHeaders sent; // none: nothing goes out
    } cases[] = {
        {SourceAuth::none, {}, {}},
        {SourceAuth::contactEmail, {{}, "news@acme.example"}, {{"User-Agent", agent}, {"From", "news@acme.example"}}},
        {SourceAuth::contactEmail, {{}, "newsdesk"}, {}},
        {SourceAuth::contactEmail, {{}, "news@acme.example) (x"}, {}},
        {SourceAuth::contactEmail, {{}, "news @acme.example"}, {}},
        {SourceAuth::contactEmail, {{}, "@acme.example"}, {}},
        {SourceAuth::apiKey, {{}, "k-123"}, {{"X-Api-Key", "k-123"}}},
        {SourceAuth::apiKey, {"X-Wire-Key", "k-123"}, {{"X-Wire-Key", "k-123"}}},
        {SourceAuth::apiKey, {"Wire Key", "k-123"}, {}},
        {SourceAuth::apiKey, {"X-Key:", "k-123"}, {}},
        {SourceAuth::apiKey, {{}, "k-123\r\nX-Injected: yes"}, {}},
        {SourceAuth::apiKey, {{}, ""}, {}},
        {SourceAuth::bearer, {{}, "t.1-2_3"}, {{"Authorization", "Bearer t.1-2_3"}}},
        {SourceAuth::bearer, {{}, "t 1"}, {}},
        {SourceAuth::bearer, {{}, "tökén"}, {}},
        {SourceAuth::basic, {"alice", "open sesame"}, {{"Authorization", "Basic YWxpY2U6b3BlbiBzZXNhbWU="}}},
        {SourceAuth::basic, {"zoë", "pässword"}, {{"Authorization", "Basic " + QByteArray("zoë:pässword").toBase64()}}},
        {SourceAuth::basic, {"alice:admin", "x"}, {}},
        {SourceAuth::basic, {"", "x"}, {}},
        {SourceAuth::basic, {"alice", ""}, {}},
        {SourceAuth::basic, {"alice", "line\nbreak"}, {}},
        {SourceAuth::oauth, {{}, "client id"}, {}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(QString(toText(each.auth) + u' ' + each.secret.name + u'|' + each.secret.secret).toStdString());
        EXPECT_EQ(FeedAccess::headers(each.auth, each.secret), each.sent);
        if (each.auth != SourceAuth::none) {
            EXPECT_EQ(FeedAccess::isSendable(each.auth, each.secret), !each.sent.isEmpty());
        }
    }
}
