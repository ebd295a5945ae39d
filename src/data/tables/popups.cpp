/*
 * Binds the JSON names of the offer banners to their fields; a banner nests its trigger,
 * prerequisite and valid period as records of their own.
 */
#include "data/tables/popups.h"

namespace glintrove {

MemberList PopupTrigger::Members() {
    return {{"trade_product_key", tradeProductKey},
            {"iap_product_key", iapProductKey},
            {"show_on", showOn},
            {"limit", limit}};
}

MemberList Popup::Members() {
    return {{"id", id},
            {"asset_key", assetKey},
            {"trigger", trigger},
            {"prerequisite", prerequisite},
            {"valid_period", validPeriod}};
}

MemberList Popups::Members() {
    return {{"items", items}};
}

}  // namespace glintrove
