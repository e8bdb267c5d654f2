/*
 * Checks that a Retry-After value, given either as delta seconds or as an HTTP date, becomes a
 * wait capped at one day. Zero, negative, fractional, unreadable and past values give no wait.
 */
#include "QtPrinters.h"
#include "RetryAfter.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(RetryAfter, ReadsSecondsAndDatesUpToADay)
{
    // A fixed now makes the date cases exact: a date two minutes after it gives 120s, and a date
    // half an hour before it gives no wait.
    const QDateTime now(QDate(2024, 3, 5), QTime(14, 30), Qt::UTC);
    const struct {
        QByteArray value;
        std::optional<std::chrono::seconds> wait;
    } cases[] = {
        {"120", 120s},
        {" 7 ", 7s},
        {"0", std::nullopt},
        {"86400", 86400s},
        {"86401", 86400s},
        {"99999999999999999999999999", 86400s},
        {"0000001", 1s},
        {"0000000000000000000000120", 120s},
        {"00000", std::nullopt},
        {"000086401", 86400s},
        {"-5", std::nullopt},
        {"1.5", std::nullopt},
        {"soon", std::nullopt},
        {"", std::nullopt},
        {"Tue, 05 Mar 2024 14:32:00 GMT", 120s},
        {"Tuesday, 05-Mar-24 14:32:00 GMT", 120s},
        {"Tue, 05 Mar 2024 14:00:00 GMT", std::nullopt},
        {"Fri, 01 Jan 2100 00:00:00 GMT", 86400s},
    };
    // Any count above 86400, even one too long for an integer, is capped at a day. Leading zeros
    // are accepted, but all zeros means no wait.
    for (const auto &each : cases)
        EXPECT_EQ(RetryAfter::wait(each.value, now), each.wait) << each.value.constData();
}
