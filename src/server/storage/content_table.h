#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/sqlite.h"

namespace glintrove {

/// A database table of the text columns "key" and "content". Before `Init`, and when a statement fails, every
/// operation yields nothing.
class ContentTable {
public:
    void Init(const std::filesystem::path& file);

    bool InsertOrUpdateFromDB(const std::string& key, const std::string& content);
    /// Empty for a key without a row.
    std::optional<std::string> GetContent(const std::string& key);
    /// Also nothing when a key occurs twice.
    std::optional<std::map<std::string, std::string>> GetAll();

protected:
    /// The name becomes part of the statements, so it must be a constant.
    explicit ContentTable(const char* name) : table(name) {}

private:
    template <class Work>
    auto Attempt(Work work) -> std::optional<decltype(work())>;

    const char* table;
    std::optional<SqliteDatabase> database;
};

/// Localized texts by key.
struct LocalizationDBManager : ContentTable {
    LocalizationDBManager() : ContentTable("localization") {}
};

/// The bundle file of each downloadable asset.
struct AssetMappingDBManager : ContentTable {
    AssetMappingDBManager() : ContentTable("assetmapping") {}
};

}  // namespace glintrove
