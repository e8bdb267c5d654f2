/*
 * Tests CompanyItems, which holds one company's item records. `update` rereads the stored list.
 * `prepare` fills the shown form (a hit with id, title, read mark and time) for chosen positions,
 * using an `Age::StampForms` built from a "now". `stories` groups given positions into lists of
 * positions whose titles go together. The checks cover three things: shown forms that follow a
 * reread, grouping that stays right after a very long title, and times that are written again when
 * the form or zone of "now" changes.
 */
#include "CompanyItems.h"
#include "QtPrinters.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// A fixed zone and instant, so every time below is written against a known "now" rather than the
// machine's clock.
const QTimeZone berlin("Europe/Berlin");
const QDateTime noon(QDate(2024, 3, 5), QTime(12, 0), berlin);

ItemRecord item(qint64 id, const QString &title, const QDateTime &publishedAt, const QString &publisher = "wsj.com")
{
    return {.id = id,
            .url = "https://" + publisher + "/" + QString::number(id),
            .title = title,
            .publishedAt = publishedAt,
            .publisher = publisher};
}

// Positions 0 to size − 1, so a call to `prepare` or `stories` covers every item held.
QList<qsizetype> everyPosition(const CompanyItems &items)
{
    QList<qsizetype> positions;
    for (qsizetype i = 0; i < items.size(); ++i)
        positions.append(i);
    return positions;
}

// The source lines' times, empty for items never shown.
QStringList times(const CompanyItems &items)
{
    QStringList result;
    for (qsizetype i = 0; i < items.size(); ++i)
        result.append(items.at(i).shown ? items.at(i).shown->hit.time : QString());
    return result;
}

// Formats the way the expected times are shown: the system locale, the given pattern, and the date
// moved into the zone first. Berlin is the default zone.
QString written(const QDateTime &date, const char *pattern, const QTimeZone &zone = berlin)
{
    return QLocale::system().toString(date.toTimeZone(zone), QString::fromLatin1(pattern));
}

TEST(CompanyItemsTest, AReadAgainFollowsTheStoreAndRedoesChangedItems)
{
    CompanyItems items;
    items.update({item(1, "Acme recalls robot arms after a fault", noon.addSecs(-60)),
                  item(2, "Acme recalls its robot arms after fault", noon.addSecs(-120), "ft.com"),
                  item(3, "Acme opens a plant in Ohio", noon.addSecs(-180))});
    // The first two titles share most words and come out as one story; the Ohio plant stands
    // alone.
    items.prepare(everyPosition(items), Age::StampForms(noon));
    EXPECT_EQ(items.stories(everyPosition(items)), QList<QList<qsizetype>>({{0, 1}, {2}}));

    ItemRecord retitled = item(2, "Bolt raises money for its bikes", noon.addSecs(-120), "ft.com");
    retitled.isRead = true;
    ItemRecord read = item(3, "Acme opens a plant in Ohio", noon.addSecs(-180));
    read.isRead = true;
    read.summary = QString("A long summary");
    // The reread brings a new item 4 at the front, item 1 unchanged, item 2 under a new title, and
    // item 3 now read and carrying a summary.
    items.update({item(4, "Acme recalls robot arms after a fault found", noon),
                  item(1, "Acme recalls robot arms after a fault", noon.addSecs(-60)), retitled, read});
    items.prepare(everyPosition(items), Age::StampForms(noon));

    ASSERT_EQ(items.size(), 4);
    // Position 0 now shows id 4, so shown forms follow the new order of the store, not the old
    // positions.
    EXPECT_EQ(items.at(0).shown->hit.id, 4);
    EXPECT_EQ(items.at(2).shown->hit.title, "Bolt raises money for its bikes");
    EXPECT_TRUE(items.at(2).shown->hit.isRead);
    EXPECT_TRUE(items.at(3).shown->hit.isRead);
    EXPECT_TRUE(items.at(3).record.isRead);
    EXPECT_FALSE(items.at(3).record.summary);
    // Retitled, item 2 no longer joins the robot-arm story. Grouping a subset of positions only
    // ever mixes those positions.
    EXPECT_EQ(items.stories(everyPosition(items)), QList<QList<qsizetype>>({{0, 1}, {2}, {3}}));
    EXPECT_EQ(items.stories({2, 3}), QList<QList<qsizetype>>({{2}, {3}}));

    // An empty reread leaves nothing held.
    items.update({});
    EXPECT_EQ(items.size(), 0);
}

// A title of 20000 distinct words is prepared first, so the two robot-arm titles that follow must
// still be grouped by their own words after the table of tokens starts again.
TEST(CompanyItemsTest, TokensStayRightWhenTheTableStartsAgain)
{
    QStringList words;
    for (int i = 0; i < 20000; ++i)
        words.append("word" + QString::number(i));
    const ItemRecord wordy = item(1, words.join(' '), noon.addSecs(-60));
    const QList<ItemRecord> pair{item(2, "Acme recalls robot arms after a fault", noon),
                                 item(3, "Acme recalls its robot arms after fault", noon.addSecs(-30))};
    CompanyItems items;
    items.update({wordy});
    items.prepare({0}, Age::StampForms(noon));
    items.update(pair + QList<ItemRecord>{wordy});
    // After this reread the long-titled item, now at position 2, has no shown form until it is
    // prepared again.
    EXPECT_FALSE(items.at(2).shown);
    items.prepare({0, 1, 2}, Age::StampForms(noon));
    EXPECT_EQ(items.stories({0, 1, 2}), QList<QList<qsizetype>>({{0, 1}, {2}}));
}

TEST(CompanyItemsTest, TimesAreWrittenAgainWhenTheirFormOrZoneChanges)
{
    CompanyItems items;
    const QDateTime morning = noon.addSecs(-3 * 3600);
    const QDateTime lastWeek = noon.addDays(-6);
    items.update({item(1, "Morning", morning), item(2, "Last week", lastWeek)});

    // Only position 0 is prepared. Three hours before noon on the same day gives "HH:mm"; the
    // unprepared item stays empty.
    items.prepare({0}, Age::StampForms(noon));
    EXPECT_EQ(times(items), QStringList({written(morning, "HH:mm"), ""}));

    // With "now" a day later the morning item falls on another day and gets "ddd HH:mm". An item
    // from a week back gets "d MMM".
    items.prepare({0, 1}, Age::StampForms(noon.addDays(1)));
    EXPECT_EQ(times(items), QStringList({written(morning, "ddd HH:mm"), written(lastWeek, "d MMM")}));

    const QTimeZone tokyo("Asia/Tokyo");
    // The same instant seen from Tokyo: times are written in the zone of "now", so both are
    // written again.
    items.prepare({0, 1}, Age::StampForms(noon.addDays(1).toTimeZone(tokyo)));
    EXPECT_EQ(times(items), QStringList({written(morning, "ddd HH:mm", tokyo), written(lastWeek, "d MMM", tokyo)}));

    // Read again unchanged, an item keeps its time; a moved one loses it.
    items.update({item(1, "Morning", morning), item(2, "Last week", lastWeek.addSecs(60))});
    // Item 2 moved by 60 seconds, so its time is dropped until the next prepare; unchanged item 1
    // keeps its Tokyo form.
    EXPECT_EQ(times(items), QStringList({written(morning, "ddd HH:mm", tokyo), ""}));
}

}
