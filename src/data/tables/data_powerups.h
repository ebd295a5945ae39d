#pragma once

#include <memory>

#include "data/rules/prerequisite.h"
#include "data/rules/requirement.h"

namespace glintrove {

struct DataPowerup : Record {
    std::string id;
    std::string assetKey;
    /// "active" is cast during a match; "buff" works from its start.
    std::string type;
    std::string name;
    std::string description;
    /// Casts per match.
    int64_t useCount = 0;
    Prerequisite prerequisite;
    /// The price for one match when the player holds none.
    Requirement requirement;

    bool IsActive() const { return type == "active"; }
    bool IsBuff() const { return type == "buff"; }

    MemberList Members() override;
};

struct DataPowerups : Record {
    std::vector<DataPowerup> items;

    static std::shared_ptr<const DataPowerup> Find(std::string_view id);

    MemberList Members() override;
};

}  // namespace glintrove
