#include "platform/sqlite.h"

#include <sqlite3.h>

namespace glintrove {
namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

int OpenFlags(SqliteDatabase::Mode mode) {
    if (mode == SqliteDatabase::Mode::ReadOnly) return SQLITE_OPEN_READONLY;
    return SQLITE_OPEN_READWRITE | (mode == SqliteDatabase::Mode::Create ? SQLITE_OPEN_CREATE : 0);
}

/// SQLite takes a null pointer for NULL, and an empty view may hold one.
const char* NonNull(std::string_view text) {
    return text.empty() ? "" : text.data();
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3_stmt* prepared) : statement(prepared, sqlite3_finalize) {}

bool SqliteStatement::Step() {
    const int result = sqlite3_step(statement.get());
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Check(result);
    return false;
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement.get());
}

int SqliteStatement::Column(std::string_view name) const {
    for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
        if (name == sqlite3_column_name(statement.get(), column)) return column;
    }
    throw SqliteError("no such column: " + std::string(name));
}

std::string SqliteStatement::Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    if (!bytes) return {};
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(statement.get(), column))};
}

int64_t SqliteStatement::Integer(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

void SqliteStatement::BindAt(int position, int64_t value) {
    Check(sqlite3_bind_int64(statement.get(), position, value));
}

void SqliteStatement::BindAt(int position, std::string_view text) {
    Check(sqlite3_bind_text64(statement.get(), position, NonNull(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void SqliteStatement::BindAt(int position, SqliteBlob blob) {
    Check(sqlite3_bind_blob64(statement.get(), position, NonNull(blob.bytes), blob.bytes.size(), SQLITE_TRANSIENT));
}

void SqliteStatement::Check(int result) const {
    if (result != SQLITE_OK) throw SqliteError(sqlite3_errmsg(sqlite3_db_handle(statement.get())));
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Mode mode) : connection(nullptr, sqlite3_close_v2) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, OpenFlags(mode), nullptr);
    connection.reset(opened);
    if (result != SQLITE_OK) throw SqliteError(file.string() + ": " + sqlite3_errstr(result));
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
}

void SqliteDatabase::Execute(const std::string& sql) {
    if (sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw SqliteError(sqlite3_errmsg(connection.get()));
    }
}

bool SqliteDatabase::IsInTransaction() const {
    return sqlite3_get_autocommit(connection.get()) == 0;
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr) !=
        SQLITE_OK) {
        throw SqliteError(sqlite3_errmsg(connection.get()));
    }
    return SqliteStatement(prepared);
}

}  // namespace glintrove
