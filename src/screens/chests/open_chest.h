#pragma once

#include <optional>
#include <string>

#include "engine/scene/callback.h"
#include "screens/chests/chest_type.h"

namespace glintrove {

/// Asks the server to open a chest, behind the menu's blocker, and presents what it gave or says what went wrong.
/// The presentation comes even when the caller has closed meanwhile. `transactionId` names a video that pays for it.
void OpenChest(const std::string& chestKey, CHEST_TYPE type, const std::optional<std::string>& transactionId = {},
               Callback<> onPresented = {});

/// Plays the video that earns a free character chest, and opens the chest. `onVideoEnd` runs however the video ends.
void WatchVideoForChest(const std::string& channel, Callback<> onVideoEnd = {});

}  // namespace glintrove
