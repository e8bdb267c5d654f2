/*
 * Tests `KeyedListModel::replaceRows` through `Words`, a list of strings keyed by their first
 * letter. A replacement must end in exactly the new rows and tell views only inserts, removals,
 * moves and data changes that match the difference, never a reset. `replaceAndCount` fills a
 * model, then counts what a second replacement signals, while `QAbstractItemModelTester` stops the
 * test on any inconsistency. A seeded random run covers many reorderings, and a last test checks
 * that `count` follows the rows.
 */
#include "KeyedListModel.h"

#include "QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Rows of words keyed by their first letter: "b" and "b2" are the same row
// in two versions.
class Words : public KeyedListModel
{
public:
    // A flat list: a valid parent has no children, and only the invisible root holds rows.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(rows.at(index.row())) : QVariant();
    }

    void replace(const QStringList &next)
    {
        // The key is the first character, so "b2" replaces "b" as a change of the same row rather
        // than a remove and an insert.
        replaceRows(rows, next, [](const QString &word) { return word.front(); });
    }

    QStringList rows;
};

// What a replacement told the views, step by step.
struct Steps {
    int inserted = 0;
    int removed = 0;
    int moved = 0;
    int changed = 0;
    int resets = 0;
    friend bool operator==(const Steps &, const Steps &) = default;
    friend void PrintTo(const Steps &s, std::ostream *out)
    {
        *out << "inserted " << s.inserted << ", removed " << s.removed << ", moved " << s.moved << ", changed "
             << s.changed << ", resets " << s.resets;
    }
};

Steps replaceAndCount(const QStringList &before, const QStringList &after)
{
    Words words;
    words.replace(before);
    QAbstractItemModelTester tester(&words, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Steps steps;
    // Connected only after the first fill, so only the second replacement is counted.
    QObject::connect(&words, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) { steps.inserted += last - first + 1; });
    QObject::connect(&words, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex &, int first, int last) { steps.removed += last - first + 1; });
    QObject::connect(&words, &QAbstractItemModel::rowsMoved, [&] { ++steps.moved; });
    QObject::connect(&words, &QAbstractItemModel::dataChanged, [&] { ++steps.changed; });
    QObject::connect(&words, &QAbstractItemModel::modelReset, [&] { ++steps.resets; });
    words.replace(after);
    // Whatever signals were sent, the rows must end equal to the new list.
    EXPECT_EQ(words.rows, after);
    return steps;
}

struct DiffCase {
    const char *name;
    QStringList before;
    QStringList after;
    Steps steps;
};

class KeyedListModelDiff : public testing::TestWithParam<DiffCase>
{
};

TEST_P(KeyedListModelDiff, TellsOnlyWhatChanged)
{
    const DiffCase &c = GetParam();
    EXPECT_EQ(replaceAndCount(c.before, c.after), c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyedListModelDiff,
    testing::Values(
        DiffCase{"Same", {"a", "b", "c"}, {"a", "b", "c"}, {}},
        DiffCase{"OneChanged", {"a", "b", "c"}, {"a", "b2", "c"}, {.changed = 1}},
        DiffCase{"FirstFill", {}, {"a", "b", "c"}, {.inserted = 3}},
        DiffCase{"Emptied", {"a", "b", "c"}, {}, {.removed = 3}},
        DiffCase{"InsertedInTheMiddle", {"a", "c"}, {"a", "b", "c"}, {.inserted = 1}},
        DiffCase{"RemovedFromTheMiddle", {"a", "b", "c", "d"}, {"a", "d"}, {.removed = 2}},
        DiffCase{"MovedToTheFront", {"a", "b", "c"}, {"c", "a", "b"}, {.moved = 1}},
        DiffCase{"MovedAndChanged", {"a", "b", "c"}, {"c2", "a", "b"}, {.moved = 1, .changed = 1}},
        DiffCase{"Reversed", {"a", "b", "c", "d"}, {"d", "c", "b", "a"}, {.moved = 3}},
        DiffCase{"EverythingAtOnce", {"a", "b", "c", "d", "e"}, {"e", "x", "b2", "a", "y"},
                 {.inserted = 2, .removed = 2, .moved = 2, .changed = 1}},
        DiffCase{"KeyGivenTwice", {"a", "b"}, {"a", "b", "b2"}, {.inserted = 1}}),
    [](const testing::TestParamInfo<DiffCase> &param) { return param.param.name; });

TEST(KeyedListModel, AnyReorderingEndsInTheNewRowsWithoutAReset)
{
    // A fixed seed makes all 200 rounds repeat run after run.
    std::mt19937 random(7);
    const QStringList alphabet{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    for (int round = 0; round < 200; ++round) {
        QStringList before = alphabet;
        QStringList after = alphabet;
        std::shuffle(before.begin(), before.end(), random);
        std::shuffle(after.begin(), after.end(), random);
        // Each list keeps a random prefix of 0 to 10 shuffled letters, so keys are unique within a
        // list and lists may be empty.
        before.resize(std::uniform_int_distribution<qsizetype>(0, 10)(random));
        after.resize(std::uniform_int_distribution<qsizetype>(0, 10)(random));
        for (QString &word : after) {
            // About one word in three gets a "2", so reorderings also carry changed rows.
            if (random() % 3 == 0)
                word += u'2';
        }
        // On failure, the message shows the two lists as "before -> after".
        EXPECT_EQ(replaceAndCount(before, after).resets, 0) << QString(before.join(u' ') + " -> " + after.join(u' ')).toStdString();
    }
}

TEST(KeyedListModel, CountFollowsTheRows)
{
    Words words;
    // The count goes 0 → 2 → 1, so two signals are expected.
    QSignalSpy counted(&words, &KeyedListModel::countChanged);
    words.replace({"a", "b"});
    EXPECT_EQ(words.count(), 2);
    words.replace({"b2"});
    EXPECT_EQ(words.count(), 1);
    EXPECT_EQ(counted.size(), 2);
}

}
