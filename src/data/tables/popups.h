#pragma once

#include "data/rules/prerequisite.h"
#include "data/rules/valid_period.h"

namespace glintrove {

/// When a banner comes up and what it offers.
struct PopupTrigger : Record {
    std::string tradeProductKey;
    /// Compared with a product's `storeProductId`.
    std::string iapProductKey;
    /// The name of a game event.
    std::string showOn;
    /// "once_per_session", or empty for every time.
    std::string limit;

    MemberList Members() override;
};

/// An offer banner.
struct Popup : Record {
    std::string id;
    /// Its picture in the bundle "banners".
    std::string assetKey;
    PopupTrigger trigger;
    Prerequisite prerequisite;
    ValidPeriod validPeriod;

    MemberList Members() override;
};

struct Popups : Record {
    std::vector<Popup> items;

    MemberList Members() override;
};

}  // namespace glintrove
