/*
 * Builds an SQLite database in memory, one row per record, and returns its image as the bytes of a
 * file. Failures caught by `require` throw with SQLite's own message, and the owning pointers
 * release whatever was opened by then.
 */
#include "bake/data/shipped_database.h"

#include <sqlite3.h>

#include <memory>

#include "bake/jobs/sources.h"

namespace glintrove::bake {
namespace {

constexpr const char* CREATE_TABLE =
    "CREATE TABLE storage (key TEXT PRIMARY KEY NOT NULL, data_type TEXT, hash TEXT, data BLOB, last_update_ts TEXT)";
constexpr const char* INSERT_RECORD = "INSERT INTO storage VALUES (?, '', '', ?, '0')";

}  // namespace

std::string ShippedDatabase(const std::map<std::string, std::string>& records) {
    sqlite3* opened = nullptr;
    sqlite3_open(":memory:", &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    const auto require = [&](bool succeeded) {
        if (!succeeded) Fail("cannot build the database: {}", sqlite3_errmsg(database.get()));
    };
    require(sqlite3_exec(database.get(), CREATE_TABLE, nullptr, nullptr, nullptr) == SQLITE_OK);

    for (const auto& [key, data] : records) {
        sqlite3_stmt* prepared = nullptr;
        require(sqlite3_prepare_v2(database.get(), INSERT_RECORD, -1, &prepared, nullptr) == SQLITE_OK);
        // Finalized at the end of each pass, and so before the database closes: SQLite refuses to
        // close while a statement is open.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> insert(prepared, sqlite3_finalize);
        // `SQLITE_STATIC` makes SQLite borrow the bytes instead of copying them. The map keeps
        // them in place until the statement is gone.
        sqlite3_bind_text(prepared, 1, key.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_blob64(prepared, 2, data.data(), data.size(), SQLITE_STATIC);
        require(sqlite3_step(prepared) == SQLITE_DONE);
    }

    sqlite3_int64 size = 0;
    // SQLite allocates the image, so its own function must free it, after the return value has
    // copied it.
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> image(
        sqlite3_serialize(database.get(), "main", &size, 0), sqlite3_free);
    require(image != nullptr);
    return {reinterpret_cast<const char*>(image.get()), static_cast<size_t>(size)};
}

}  // namespace glintrove::bake
