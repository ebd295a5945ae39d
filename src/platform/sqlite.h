#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace glintrove {

/// Thrown by every database operation that fails.
struct SqliteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Marks bytes that are bound as a blob, not as text.
struct SqliteBlob {
    std::string_view bytes;
};

/// A prepared statement. It must not outlive its database.
class SqliteStatement {
public:
    /// Rewinds the statement and gives its parameters the values, in order. The values are copied.
    template <class... Values>
    SqliteStatement& Bind(const Values&... values) {
        Reset();
        [[maybe_unused]] int position = 0;
        (BindAt(++position, values), ...);
        return *this;
    }

    /// Runs up to the next row; false when there is none left.
    bool Step();
    void Reset();

    /// The position of a result column.
    int Column(std::string_view name) const;
    /// A text or blob column of the current row; empty for NULL.
    std::string Text(int column) const;
    std::string Text(std::string_view name) const { return Text(Column(name)); }
    int64_t Integer(int column) const;

private:
    friend class SqliteDatabase;
    explicit SqliteStatement(sqlite3_stmt* prepared);

    void BindAt(int position, int64_t value);
    void BindAt(int position, std::string_view text);
    void BindAt(int position, SqliteBlob blob);
    void Check(int result) const;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

/// A connection to one database file, for one thread at a time.
class SqliteDatabase {
public:
    enum class Mode { ReadOnly, ReadWrite, Create };

    explicit SqliteDatabase(const std::filesystem::path& file, Mode mode = Mode::Create);

    /// Runs statements that take no parameters, and drops their rows.
    void Execute(const std::string& sql);
    /// Whether a transaction is open. SQLite ends one by itself, undoing all of it, on some failures of a statement
    /// inside it: a full disk, a failed write, memory running out.
    bool IsInTransaction() const;
    SqliteStatement Prepare(std::string_view sql);

    /// Runs one statement that yields no rows.
    template <class... Values>
    void Run(std::string_view sql, const Values&... values) {
        Prepare(sql).Bind(values...).Step();
    }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace glintrove
