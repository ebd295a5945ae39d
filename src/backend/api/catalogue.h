#pragma once

#include <map>
#include <memory>

#include "backend/api/rules/tables.h"

namespace glintrove::backend {

/// A record as it travels: its JSON text and the hash that follows from it.
struct DataItem {
    explicit DataItem(const Json& record);

    std::string text;
    std::string hash;
};

/// Where the game finds this server.
struct Addresses {
    std::string apiUrl;
    std::string assetUrl;
};

/// What is the same for every player: the tables and the texts, ready to be sent.
class Catalogue {
public:
    /// `folder` holds "tables" and "texts". Throws when they cannot be read.
    Catalogue(const std::filesystem::path& folder, const Addresses& addresses);

    /// A record that is served without an account.
    const DataItem* Find(const std::string& key) const;

    /// The tables "trade_product" and "iap_product", which each player gets with their own purchase counts.
    const Json& TradeTable() const { return *tradeTable; }
    const Json& StoreTable() const { return *storeTable; }

    const Tables tables;

private:
    std::map<std::string, DataItem> items;
    std::shared_ptr<const Json> tradeTable, storeTable;
};

}  // namespace glintrove::backend
