/*
 * Runs each operation on the table through one wrapper, which turns both a database that is not
 * open and a thrown `SqliteError` into an empty optional. The operations pass their statements to
 * it as lambdas and need no error handling of their own. `Init` comes first, since it alone opens
 * the database.
 */
#include "server/storage/content_table.h"

#include "platform/log.h"

namespace glintrove {

template <class Work>
auto ContentTable::Attempt(Work work) -> std::optional<decltype(work())> {
    if (!database) return std::nullopt;
    try {
        return work();
    } catch (const SqliteError& error) {
        Log::Warn("The table {} failed: {}", table, error.what());
        return std::nullopt;
    }
}

void ContentTable::Init(const std::filesystem::path& file) {
    try {
        database.emplace(file, SqliteDatabase::Mode::ReadWrite);
    } catch (const SqliteError& error) {
        // A constructor that throws inside `emplace` leaves the optional empty, so the later
        // operations find no database and return nothing.
        Log::Warn("Cannot open the table {}: {}", table, error.what());
    }
}

bool ContentTable::InsertOrUpdateFromDB(const std::string& key, const std::string& content) {
    const auto write = [&] {
        database->Run(fmt::format("INSERT OR REPLACE INTO {} (key, content) VALUES (?, ?)", table), key, content);
        return true;
    };
    return Attempt(write).has_value();
}

std::optional<std::string> ContentTable::GetContent(const std::string& key) {
    return Attempt([&] {
        SqliteStatement row = database->Prepare(fmt::format("SELECT * FROM {} WHERE key = ? LIMIT 1", table));
        return row.Bind(key).Step() ? row.Text("content") : std::string();
    });
}

std::optional<std::map<std::string, std::string>> ContentTable::GetAll() {
    return Attempt([&] {
        std::map<std::string, std::string> all;
        for (SqliteStatement row = database->Prepare(fmt::format("SELECT key,content FROM {}", table)); row.Step();) {
            // Throwing gives up the partial map and sends the duplicate through the wrapper's log
            // and empty result.
            if (!all.emplace(row.Text(0), row.Text(1)).second) throw SqliteError("a key occurs twice");
        }
        return all;
    });
}

}  // namespace glintrove
