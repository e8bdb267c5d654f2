/*
 * Keeps count's notify signal in step with the row count: every insert, removal or reset emits
 * countChanged.
 */
#include "KeyedListModel.h"

KeyedListModel::KeyedListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &KeyedListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &KeyedListModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &KeyedListModel::countChanged);
}
