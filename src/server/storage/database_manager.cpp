/*
 * Keeps records in a writable database file that starts as a copy of a shipped one. `Init` picks
 * between the existing copy and a fresh one by data version and file size, and `Open` then has to
 * accept the file before the optional is left filled. Storing and reading test that optional
 * first, so after a failed `Init` they return false and null. Each of them also turns a
 * `SqliteError` into that same result.
 */
#include "server/storage/database_manager.h"

#include "core/general_config.h"
#include "core/string_extensions.h"
#include "engine/assets/preferences.h"
#include "engine/scene/shared.h"
#include "platform/files.h"
#include "platform/log.h"

namespace glintrove {
namespace {

namespace fs = std::filesystem;

constexpr const char* VERSION_PREFERENCE = "DBVersion";
constexpr const char* INSERT_OR_UPDATE_QUERY =
    "INSERT OR REPLACE INTO storage (key, data_type, hash, data, last_update_ts) VALUES (?, ?, ?, ?, ?)";
constexpr const char* SELECT_QUERY = "SELECT * FROM storage WHERE key = ? LIMIT 1";

/// Every record can be fetched again, so writes are atomic but do not wait for the disk.
constexpr const char* SET_UP =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS storage (key TEXT PRIMARY KEY, data_type TEXT, hash TEXT, data BLOB, "
    "last_update_ts TEXT)";

// Two to four pieces are needed: "1.4.2" gives {1, 4, 2}, while "7", "1.-2" and "1.x" give
// nothing.
std::optional<std::vector<int64_t>> ParseVersion(const std::string& text) {
    std::vector<int64_t> numbers;
    for (const std::string& piece : Split(text, '.')) {
        const auto number = ParseInt64(piece);
        if (!number || *number < 0) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
    return numbers;
}

/// With the journal, which would otherwise be replayed into the next file of that name.
void RemoveDatabase(const fs::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"-wal", "-shm", ""}) fs::remove(file.string() + suffix, ignored);
}

bool CopyDatabase(const fs::path& shipped, const fs::path& writable) {
    const auto bytes = ReadFile(shipped);
    // Reading comes before removing, so a shipped file that cannot be read leaves the present copy
    // alone.
    if (!bytes) return false;
    RemoveDatabase(writable);
    return WriteFile(writable, *bytes);
}

}  // namespace

bool IsVersionInRange(const std::string& version, const std::string& lowest, const std::string& highest) {
    const auto numbers = ParseVersion(version);
    const auto low = ParseVersion(lowest);
    const auto high = ParseVersion(highest);
    // Vectors compare number by number, so 1.10 is above 1.9, where a comparison of texts would
    // put it below. When one is the start of the other, the shorter is lower: 2.0 is below 2.0.0.
    return numbers && low && high && *low <= *numbers && *numbers <= *high;
}

void DatabaseManager::Init(const fs::path& shipped, const fs::path& writable) {
    const std::string dataVersion = GeneralConfig::GetSettingAsString("DATA_VERSION");
    const bool isInRange = IsVersionInRange(Shared<Preferences>().GetString(VERSION_PREFERENCE, "0.0"),
                                            GeneralConfig::GetSettingAsString("MIN_DATA_VERSION"), dataVersion);
    std::error_code missing;
    const bool isEmpty = fs::file_size(writable, missing) == 0;
    if (!isInRange || missing || isEmpty) {
        const bool isCopied = CopyDatabase(shipped, writable);
        // The version is recorded only after a copy that worked; otherwise the next start finds it
        // out of range again and retries.
        if (isCopied && !isInRange) Shared<Preferences>().SetString(VERSION_PREFERENCE, dataVersion);
    }
    if (Open(writable)) return;

    // The file was rejected. If no new copy can be made, it is deleted, so that `SET_UP` can build
    // an empty table in its place.
    if (!CopyDatabase(shipped, writable)) RemoveDatabase(writable);
    Open(writable);
}

bool DatabaseManager::Open(const fs::path& file) {
    try {
        database.emplace(file).Execute(SET_UP);
        SqliteStatement check = database->Prepare("PRAGMA quick_check");
        if (!check.Step() || check.Text(0) != "ok") throw SqliteError("the file is damaged");
        // `CREATE TABLE IF NOT EXISTS` accepts a table with other columns. Preparing the insert
        // makes such a file fail here instead of at the first write.
        database->Prepare(INSERT_OR_UPDATE_QUERY);
        return true;
    } catch (const SqliteError& error) {
        Log::Warn("Cannot use the database {}: {}", file.string(), error.what());
        // The connection may have opened before a later check failed, and `IsInitSuccess` looks
        // only at the optional.
        database.reset();
        return false;
    }
}

bool DatabaseManager::InsertOrUpdateFromDB(const GeneralStorage& record) {
    if (!database) return false;
    try {
        database->Run(INSERT_OR_UPDATE_QUERY, record.key, record.dataType, record.hash, SqliteBlob{record.dataBytes},
                      record.lastUpdateTs);
        return true;
    } catch (const SqliteError& error) {
        Log::Warn("Cannot store \"{}\": {}", record.key, error.what());
        return false;
    }
}

StoredRecord DatabaseManager::GetDataFromDB(const std::string& key) {
    if (!database) return nullptr;
    try {
        SqliteStatement row = database->Prepare(SELECT_QUERY);
        if (!row.Bind(key).Step()) return nullptr;
        return std::make_shared<GeneralStorage>(row.Text("key"), row.Text("data_type"), row.Text("hash"),
                                                row.Text("data"), row.Text("last_update_ts"));
    } catch (const SqliteError& error) {
        Log::Warn("Cannot read \"{}\": {}", key, error.what());
        return nullptr;
    }
}

}  // namespace glintrove
