#pragma once

#include <memory>

#include "data/rules/prerequisite.h"
#include "data/rules/requirement.h"
#include "data/rules/reward.h"

namespace glintrove {

/// A product bought with coins or gems.
struct DataTradeProduct : Record {
    std::string key;
    std::string name;
    Prerequisite prerequisite;
    Requirement requirement;
    Reward reward;

    MemberList Members() override;
};

struct DataTradeProducts : Record {
    std::vector<DataTradeProduct> items;

    static std::shared_ptr<const DataTradeProduct> Find(std::string_view key);

    MemberList Members() override;
};

/// A product bought through the platform's store.
struct DataIAPProduct : Record {
    std::string key;
    std::string store;
    std::string storeProductId;
    std::string name;
    /// Shown when the store gives no price of its own.
    std::string refPrice;
    Prerequisite prerequisite;
    Reward reward;

    /// The only `store` whose rows this client uses.
    static constexpr const char* OWN_STORE = "googleplay";

    MemberList Members() override;
};

struct DataIAPProducts : Record {
    std::vector<DataIAPProduct> items;

    static std::shared_ptr<const DataIAPProduct> Find(std::string_view key);

    MemberList Members() override;
};

struct DataAdvertisement : Record {
    std::string key;
    std::string network;

    MemberList Members() override;
};

struct DataAdvertisements : Record {
    std::vector<DataAdvertisement> items;

    MemberList Members() override;
};

}  // namespace glintrove
