#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace glintrove {

struct Popup;

/// The banner ids of the package shop's products whose prerequisite is met, in the shop's order.
std::vector<std::string> PackageBannerIds();

/// Whether a shop sells the product and its prerequisite is met.
bool IsTradeProductAvailable(const std::string& key);
/// By the store's own product id, not by the product's key.
bool IsIAPProductAvailable(const std::string& storeProductId);

/// The first stored pop-up that the game event brings up, or null. A "once_per_session" pop-up has had its turn as
/// soon as its event has come, whether or not it could be offered then; `popupLimiter` holds their ids.
std::shared_ptr<const Popup> FindPopupForEvent(const std::string& eventName, std::set<std::string>& popupLimiter);

}  // namespace glintrove
