#include "Database.h"
#include "Migrator.h"
#include "SearchIndex.h"

#include <string>

void registerSearchMigrations(Migrator &migrator)
{
    // A full-text index over each item's title and summary. It holds no copy
    // of the text (the item table is its content), and the triggers keep it
    // in step with every write to item: inserts, updates of the text, and
    // deletes by pruning, by clearing and by a company's cascade. Tables
    // other programs read are left as they are.
    migrator.registerMigration(QStringLiteral("item-search-index"), [](Database &database) {
        database.execute(std::string(R"(
            CREATE VIRTUAL TABLE item_search USING fts5(
                title, summary,
                content = 'item', content_rowid = 'id',
                tokenize = ')") + SearchIndex::tokenizer + R"('
            );
            CREATE TRIGGER item_search_insert AFTER INSERT ON item BEGIN
                INSERT INTO item_search (rowid, title, summary) VALUES (new.id, new.title, new.summary);
            END;
            CREATE TRIGGER item_search_delete AFTER DELETE ON item BEGIN
                INSERT INTO item_search (item_search, rowid, title, summary)
                VALUES ('delete', old.id, old.title, old.summary);
            END;
            CREATE TRIGGER item_search_update AFTER UPDATE OF title, summary ON item BEGIN
                INSERT INTO item_search (item_search, rowid, title, summary)
                VALUES ('delete', old.id, old.title, old.summary);
                INSERT INTO item_search (rowid, title, summary) VALUES (new.id, new.title, new.summary);
            END;
            INSERT INTO item_search (item_search) VALUES ('rebuild');
        )");
    });
}
