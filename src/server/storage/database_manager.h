#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/sqlite.h"
#include "server/storage/general_storage.h"

namespace glintrove {

/// Whether `version` lies between the two others. A version is two to four numbers separated by points; a missing
/// number is lower than any, and a text that is no version is out of range.
bool IsVersionInRange(const std::string& version, const std::string& lowest, const std::string& highest);

/// The writable copy of the shipped database. A failing statement is logged and yields nothing.
class DatabaseManager {
public:
    static constexpr const char* FILE_NAME = "GeneralStorage.db";

    /// Opens the copy, after making it afresh when it is missing, damaged or of a data version out of range.
    void Init(const std::filesystem::path& shipped, const std::filesystem::path& writable);
    bool IsInitSuccess() const { return database.has_value(); }

    bool InsertOrUpdateFromDB(const GeneralStorage& record);
    StoredRecord GetDataFromDB(const std::string& key);

private:
    bool Open(const std::filesystem::path& file);

    std::optional<SqliteDatabase> database;
};

}  // namespace glintrove
