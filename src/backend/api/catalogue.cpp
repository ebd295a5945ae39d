/*
 * Builds its records at construction and afterwards only looks them up, so that nothing is read or
 * hashed again. Public tables are found under their own names and texts under "text/" and the
 * language, while the two product tables stay as JSON outside the map that Find searches. Entries
 * of that map do not move, so a pointer from Find lasts as long as the catalogue.
 */
#include "backend/api/catalogue.h"

#include <nlohmann/json.hpp>

#include "platform/digest.h"

namespace glintrove::backend {
namespace {

constexpr std::array PUBLIC_TABLES = {"channel", "character", "character_level", "character_skill", "chest", "item",
                                      "level",   "news",      "popup",           "power_up",        "shop",  "skill",
                                      "stage",   "stage_star"};

// An object {"a": "b"} becomes {"items": [{"key": "a", "text": "b"}]}.
Json TextRecord(const Json& texts) {
    Json rows = Json::array();
    for (const auto& [key, text] : texts.items()) rows.push_back({{"key", key}, {"text", text}});
    return {{"items", std::move(rows)}};
}

}  // namespace

// The hash is taken of the stored text, so `text` must stay declared before `hash`.
DataItem::DataItem(const Json& record) : text(record.dump()), hash(Sha1Hex(text)) {}

Catalogue::Catalogue(const std::filesystem::path& folder, const Addresses& addresses)
    : tables(folder / "tables"),
      tradeTable(std::make_shared<Json>(ReadTable(folder / "tables", "trade_product"))),
      storeTable(std::make_shared<Json>(ReadTable(folder / "tables", "iap_product"))) {
    for (const char* name : PUBLIC_TABLES) items.emplace(name, ReadTable(folder / "tables", name));
    for (const std::string& language : tables.tuning.languages) {
        items.emplace("text/" + language, TextRecord(ReadTable(folder / "texts", language)));
    }
    Json setting = ReadTable(folder / "tables", "setting");
    // The address goes in before the record is dumped, so that the hash covers it.
    setting["asset_url"] = addresses.assetUrl;
    items.emplace("setting", setting);
    items.emplace("initial", Json{{"api_url", addresses.apiUrl}});
}

const DataItem* Catalogue::Find(const std::string& key) const {
    const auto found = items.find(key);
    return found == items.end() ? nullptr : &found->second;
}

}  // namespace glintrove::backend
