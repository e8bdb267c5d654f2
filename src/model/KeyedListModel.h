#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>

#include <algorithm>
#include <utility>

// A list model of value rows, each with a key of its own, brought up to
// date by a keyed diff rather than a reset: rows whose key stays are kept
// (and reported as changed only when their value changed), the others are
// removed, moved or inserted. Views therefore keep their delegates, scroll
// positions, open rows and running animations across reloads.
class KeyedListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit KeyedListModel(QObject *parent = nullptr);

    [[nodiscard]] int count() const { return rowCount(); }

Q_SIGNALS:
    void countChanged();

protected:
    // Makes `rows`, the model's storage, equal to `next`, telling the views
    // about each step. Keys are expected to be unique within a list.
    template<typename Row, typename KeyOf>
    void replaceRows(QList<Row> &rows, const QList<Row> &next, KeyOf keyOf);

    // Makes `keys`, a set of rows marked by key (the open ones, say), equal
    // to `next`, telling the views that `role` changed in each row whose
    // mark changed.
    template<typename Row, typename KeyOf, typename Key>
    void replaceMarks(const QList<Row> &rows, QSet<Key> &keys, const QSet<Key> &next, KeyOf keyOf, int role);
};

template<typename Row, typename KeyOf, typename Key>
void KeyedListModel::replaceMarks(const QList<Row> &rows, QSet<Key> &keys, const QSet<Key> &next, KeyOf keyOf, int role)
{
    const QSet<Key> before = std::exchange(keys, next);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Key key = keyOf(rows.at(i));
        if (before.contains(key) != keys.contains(key)) {
            const QModelIndex changed = index(int(i));
            Q_EMIT dataChanged(changed, changed, {role});
        }
    }
}

template<typename Row, typename KeyOf>
void KeyedListModel::replaceRows(QList<Row> &rows, const QList<Row> &next, KeyOf keyOf)
{
    using Key = std::decay_t<decltype(keyOf(next.first()))>;
    QSet<Key> nextKeys;
    nextKeys.reserve(next.size());
    for (const Row &row : next)
        nextKeys.insert(keyOf(row));

    // Rows that are gone, in runs from the end so that indexes stay valid.
    for (qsizetype last = rows.size() - 1; last >= 0; --last) {
        if (nextKeys.contains(keyOf(rows.at(last))))
            continue;
        qsizetype first = last;
        while (first > 0 && !nextKeys.contains(keyOf(rows.at(first - 1))))
            --first;
        beginRemoveRows({}, int(first), int(last));
        rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }

    QSet<Key> kept;
    kept.reserve(rows.size());
    for (const Row &row : std::as_const(rows))
        kept.insert(keyOf(row));

    for (qsizetype i = 0; i < next.size(); ++i) {
        const Key key = keyOf(next.at(i));
        if (!kept.contains(key)) {
            // A run of new rows goes in at once.
            qsizetype end = i + 1;
            while (end < next.size() && !kept.contains(keyOf(next.at(end))))
                ++end;
            beginInsertRows({}, int(i), int(end - 1));
            rows.insert(i, end - i, Row());
            std::copy(next.begin() + i, next.begin() + end, rows.begin() + i);
            endInsertRows();
            i = end - 1;
            continue;
        }
        if (i >= rows.size() || keyOf(rows.at(i)) != key) {
            const auto found = std::find_if(rows.cbegin() + std::min(i + 1, rows.size()), rows.cend(),
                                            [&](const Row &row) { return keyOf(row) == key; });
            const qsizetype from = found - rows.cbegin();
            if (found == rows.cend()) {
                // A key given twice: its second row is a row of its own.
                beginInsertRows({}, int(i), int(i));
                rows.insert(i, next.at(i));
                endInsertRows();
                continue;
            }
            beginMoveRows({}, int(from), int(from), {}, int(i));
            rows.move(from, i);
            endMoveRows();
        }
        if (!(rows.at(i) == next.at(i))) {
            rows[i] = next.at(i);
            const QModelIndex changed = index(int(i));
            Q_EMIT dataChanged(changed, changed);
        }
    }

    // Only duplicate keys can leave rows over.
    if (rows.size() > next.size()) {
        beginRemoveRows({}, int(next.size()), int(rows.size() - 1));
        rows.resize(next.size());
        endRemoveRows();
    }
}
