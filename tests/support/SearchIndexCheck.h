#pragma once

#include "Database.h"
#include "SearchIndex.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

// Checks the search index of the database at path against its items: FTS5's
// own check of item_search against the item table, and, word by word, the
// same matches as an index built afresh from the items.
inline void expectIndexMatchesRebuild(const QString &path, const QStringList &words)
{
    Database database(path);
    try {
        database.execute("INSERT INTO item_search (item_search, rank) VALUES ('integrity-check', 1)");
    } catch (const DatabaseError &error) {
        ADD_FAILURE() << "the index fails its check: " << error.what();
    }
    database.execute(std::string("CREATE VIRTUAL TABLE temp.rebuilt USING fts5(title, summary, tokenize = '")
                     + SearchIndex::tokenizer + "')");
    database.execute("INSERT INTO rebuilt (rowid, title, summary) SELECT id, title, summary FROM item");
    const auto matches = [&](const char *sql, const QString &word) {
        QList<qint64> ids;
        Statement row = database.prepare(sql);
        row.with(word);
        while (row.step())
            ids.append(row.int64(0));
        return ids;
    };
    for (const QString &word : words) {
        EXPECT_EQ(matches("SELECT rowid FROM item_search WHERE item_search MATCH ? ORDER BY rowid", word),
                  matches("SELECT rowid FROM rebuilt WHERE rebuilt MATCH ? ORDER BY rowid", word))
            << "matches of " << word.toStdString();
    }
}
