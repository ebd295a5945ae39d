#include "data/tables/data_powerups.h"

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

}  // namespace glintrove
