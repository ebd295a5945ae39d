/*
 * Names the fields of the power-up table and finds one entry by id.
 */
#include "data/tables/data_powerups.h"

#include "data/stored_items.h"

namespace glintrove {

MemberList DataPowerup::Members() {
    return {{"id", id},
            {"asset_key", assetKey},
            {"type", type},
            {"name", name},
            {"description", description},
            {"use_count", useCount},
            {"prerequisite", prerequisite},
            {"requirement", requirement}};
}

MemberList DataPowerups::Members() {
    return {{"items", items}};
}

// Gives null when the table is not stored or lacks the id. `prerequisite` is not tested here; that
// is left to the caller.
std::shared_ptr<const DataPowerup> DataPowerups::Find(std::string_view id) {
    return FindStored<DataPowerups>(StoreKey::POWER_UP, &DataPowerup::id, id);
}

}  // namespace glintrove
