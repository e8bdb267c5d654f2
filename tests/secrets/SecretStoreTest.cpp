// The feeds' secrets in a real Secret Service: GNOME Keyring on a private
// session bus, its login keyring unlocked (tests/support/private-session).
#include "SecretServiceTesting.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class SecretStoreTest : public testing::Test
{
protected:
    SecretStore store{QStringLiteral("pelmor-tests")};
};

} // namespace

TEST_F(SecretStoreTest, KeepsReplacesAndRemovesOneSecretPerFeed)
{
    EXPECT_EQ(readSecret(store, 1).status, SecretStatus::missing);
    ASSERT_EQ(writeSecret(store, 1, {{}, QStringLiteral("token one")}), SecretStatus::done);
    ASSERT_EQ(writeSecret(store, 2, {QStringLiteral("alice"), QStringLiteral("pass: word")}), SecretStatus::done);

    SecretRead read = readSecret(store, 1);
    EXPECT_EQ(read.status, SecretStatus::done);
    EXPECT_EQ(read.secret, (FeedSecret{{}, QStringLiteral("token one")}));
    read = readSecret(store, 2);
    EXPECT_EQ(read.secret, (FeedSecret{QStringLiteral("alice"), QStringLiteral("pass: word")}));

    ASSERT_EQ(writeSecret(store, 1, {{}, QStringLiteral("token two")}), SecretStatus::done);
    EXPECT_EQ(readSecret(store, 1).secret.secret, QStringLiteral("token two")) << "replaced, not added beside";

    EXPECT_EQ(removeSecret(store, 1), SecretStatus::done);
    EXPECT_EQ(readSecret(store, 1).status, SecretStatus::missing);
    EXPECT_EQ(readSecret(store, 2).status, SecretStatus::done) << "another feed's secret stays";
    EXPECT_EQ(removeSecret(store, 1), SecretStatus::done) << "nothing left to remove is no failure";

    SecretStore other(QStringLiteral("pelmor-tests-other"));
    EXPECT_EQ(readSecret(other, 2).status, SecretStatus::missing) << "kept under its own service name";
}

// A locked store refuses to keep a secret and says so; one it holds reads
// as locked, not as missing, and a removal it would not carry out is no
// removal.
TEST_F(SecretStoreTest, ALockedStoreSaysSo)
{
    ASSERT_EQ(writeSecret(store, 1, {{}, QStringLiteral("token")}), SecretStatus::done);
    ASSERT_EQ(lockSecretService(), QString());

    EXPECT_EQ(readSecret(store, 1).status, SecretStatus::locked);
    EXPECT_EQ(readSecret(store, 2).status, SecretStatus::locked);
    EXPECT_EQ(writeSecret(store, 2, {{}, QStringLiteral("token")}), SecretStatus::locked);
    EXPECT_EQ(removeSecret(store, 1), SecretStatus::locked);
}
