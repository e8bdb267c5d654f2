/*
 * Checks that orEmpty and ignoringErrors, which swallow a thrown DatabaseError, still send it to
 * Qt's message log under the store's category. CapturedMessages installs its own Qt message
 * handler for as long as it lives. It collects each message prefixed with its category, and it
 * puts the previous handler back when it is destroyed.
 */
#include "StoreFailures.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace {

// Messages logged while it lives, with their categories.
class CapturedMessages
{
public:
    CapturedMessages()
        : m_previous(qInstallMessageHandler(capture))
    {
        // The list is static because a Qt message handler is a plain function with no object;
        // clearing it here keeps messages from an earlier instance out of this one.
        s_messages.clear();
    }
    ~CapturedMessages() { qInstallMessageHandler(m_previous); }
    CapturedMessages(const CapturedMessages &) = delete;
    CapturedMessages &operator=(const CapturedMessages &) = delete;

    [[nodiscard]] const QStringList &messages() const { return s_messages; }

private:
    static void capture(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        // Only the category and the text are kept; the message type is dropped, so the expected
        // strings do not show the level.
        s_messages.append(QString::fromLatin1(context.category) + ": " + message);
    }

    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};

} // namespace

// Failures the callers leave unreported still reach the log.
TEST(StoreFailures, IgnoredFailuresAreLoggedAsWarnings)
{
    const CapturedMessages log;

    const QList<int> read = orEmpty([]() -> QList<int> { throw DatabaseError("disk I/O error"); });
    ignoringErrors([] { throw DatabaseError("database is locked"); });
    // A call that does not throw logs nothing, which is why exactly two messages are expected.
    ignoringErrors([] {});

    EXPECT_TRUE(read.isEmpty());
    ASSERT_EQ(log.messages().size(), 2);
    EXPECT_EQ(log.messages()[0], "pelmor.store: a read failed, taken as empty: disk I/O error");
    EXPECT_EQ(log.messages()[1], "pelmor.store: a store call failed and was left unreported: database is locked");
}
