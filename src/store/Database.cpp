/*
 * Wraps one SQLite connection. Database opens the file and caches persistently prepared statements
 * by their exact SQL text. Statement is one scoped use of a handle for binding, stepping and
 * reading columns; when it ends it resets a cached handle or finalizes a one-off one. Transaction
 * brackets writes between BEGIN IMMEDIATE and a rollback that runs unless commit() was called.
 * Every SQLite failure becomes a DatabaseError carrying the connection's message, and two live
 * Statements made from the same text would share one handle.
 */
#include "Database.h"

#include "DateText.h"
#include "StoreLog.h"

#include <sqlite3.h>

Database::Database(const QString &path)
{
    const QByteArray file = path.toUtf8();
    // NOMUTEX turns off SQLite's locking on this connection, so it must be used from one thread at
    // a time.
    const int result = sqlite3_open_v2(file.constData(), &m_db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        // A failed open may still return a handle that holds the message and must be closed.
        // Without a handle, the result code's own text is used instead.
        const std::string message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(result);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw DatabaseError(message);
    }
    // Extended codes refine only errors, so the checks for SQLITE_ROW and SQLITE_DONE in step()
    // are unaffected.
    sqlite3_extended_result_codes(m_db, 1);
    // Another connection's write (the panel's reader, a scan from the command
    // line) is waited for rather than failing this one.
    sqlite3_busy_timeout(m_db, 5000);
}

Database::~Database()
{
    // Every cached statement is finalized before closing; otherwise close_v2 would keep the
    // connection alive as a zombie until they were.
    for (const auto &[sql, statement] : m_statements)
        sqlite3_finalize(statement);
    sqlite3_close_v2(m_db);
}

void Database::execute(std::string_view sql)
{
    const std::string text(sql);
    // sqlite3_exec runs every statement in the text in turn and stops at the first error, which
    // fail() reports from the connection.
    if (sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail();
}

sqlite3_stmt *Database::compile(std::string_view sql, unsigned flags)
{
    sqlite3_stmt *statement = nullptr;
    // Only the first statement in the text is compiled, and any tail after it is ignored because
    // the tail pointer is not requested.
    if (sqlite3_prepare_v3(m_db, sql.data(), static_cast<int>(sql.size()), flags, &statement, nullptr) != SQLITE_OK)
        fail();
    return statement;
}

Statement Database::prepare(std::string_view sql)
{
    // The map owns its keys, so the text is copied. Texts that differ only in spacing are compiled
    // and cached separately.
    std::string key(sql);
    auto found = m_statements.find(key);
    if (found == m_statements.end()) {
        sqlite3_stmt *statement = compile(key, SQLITE_PREPARE_PERSISTENT);
        found = m_statements.emplace(std::move(key), statement).first;
    }
    // The Statement borrows the cached handle, and its destructor resets the handle rather than
    // finalizing it.
    return Statement(m_db, found->second, Statement::Ownership::cached);
}

Statement Database::prepareOnce(std::string_view sql)
{
    // This handle is compiled without the persistent hint and never enters the cache. The
    // Statement owns it and finalizes it.
    return Statement(m_db, compile(sql, 0), Statement::Ownership::owned);
}

qint64 Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

int Database::changes() const
{
    // Counts the rows changed by the most recent INSERT, UPDATE or DELETE finished on this
    // connection.
    return sqlite3_changes(m_db);
}

void Database::fail() const
{
    throw DatabaseError(sqlite3_errmsg(m_db));
}

Statement::Statement(sqlite3 *db, sqlite3_stmt *statement, Ownership ownership)
    : m_db(db)
    , m_statement(statement)
    , m_ownership(ownership)
{
}

Statement::~Statement()
{
    if (m_ownership == Ownership::owned) {
        sqlite3_finalize(m_statement);
    } else {
        // Reset returns the statement to its start, and clearing bindings sets every parameter
        // back to null, so the next use does not inherit old values.
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
}

Statement &Statement::bind(int index, qint64 value)
{
    if (sqlite3_bind_int64(m_statement, index, value) != SQLITE_OK)
        fail();
    return *this;
}

Statement &Statement::bind(int index, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is destroyed when this function
    // returns.
    if (sqlite3_bind_text(m_statement, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT)
        != SQLITE_OK)
        fail();
    return *this;
}

Statement &Statement::bind(int index, const char *value)
{
    // A length of -1 reads up to the terminating NUL, and SQLITE_STATIC keeps only the pointer.
    if (sqlite3_bind_text(m_statement, index, value, -1, SQLITE_STATIC) != SQLITE_OK)
        fail();
    return *this;
}

Statement &Statement::bind(int index, const QDateTime &value)
{
    return bind(index, DateText::format(value));
}

Statement &Statement::bind(int index, std::nullopt_t)
{
    if (sqlite3_bind_null(m_statement, index) != SQLITE_OK)
        fail();
    return *this;
}

bool Statement::step()
{
    // Any other code throws, for example SQLITE_BUSY once the busy time-out has run out.
    switch (sqlite3_step(m_statement)) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        return false;
    default:
        fail();
    }
}

void Statement::run()
{
    // Rows are stepped past and dropped; an error midway throws from step().
    while (step()) { }
}

bool Statement::isNull(int column) const
{
    // Reads the type of the current row's value, so it is meaningful only after step() returned
    // true.
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

qint64 Statement::int64(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

int Statement::integer(int column) const
{
    return sqlite3_column_int(m_statement, column);
}

QString Statement::text(int column) const
{
    // The text is fetched before its byte count so that the count is of the UTF-8 form. A NULL
    // column gives a null pointer and a count of zero, which become an empty string.
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(data, sqlite3_column_bytes(m_statement, column));
}

std::optional<QString> Statement::optionalText(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return text(column);
}

QDateTime Statement::date(int column) const
{
    return DateText::parse(text(column));
}

std::optional<QDateTime> Statement::optionalDate(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return date(column);
}

void Statement::fail() const
{
    throw DatabaseError(sqlite3_errmsg(m_db));
}

Transaction::Transaction(Database &database)
    : m_database(database)
{
    m_database.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // m_open is still true when commit() was never called or its COMMIT threw.
    if (m_open) {
        // Rolling back cannot usefully fail here; a failed ROLLBACK leaves
        // SQLite's own automatic rollback in charge.
        try {
            m_database.execute("ROLLBACK");
        } catch (const DatabaseError &error) {
            qCWarning(lcStore, "a rollback failed: %s", error.what());
        }
    }
}

void Transaction::commit()
{
    // m_open is cleared only after COMMIT succeeds, so a failed commit is still rolled back by the
    // destructor.
    m_database.execute("COMMIT");
    m_open = false;
}
