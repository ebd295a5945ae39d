#pragma once

#include <memory>

#include "platform/device/credential_store.h"
#include "platform/device/device.h"
#include "platform/services/address_opener.h"
#include "platform/services/attribution.h"
#include "platform/services/share_sheet.h"
#include "platform/services/social_network.h"

namespace glintrove {

/// The device and the services of a phone that the game leans on, reached as `Shared<PlatformServices>()`.
/// It starts with the desktop's stand-ins, working in the player's home folder.
struct PlatformServices {
    PlatformServices();

    void Poll();

    CredentialStore credentials;
    Device device;
    std::unique_ptr<SocialNetwork> social;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<AddressOpener> addressOpener;
    std::unique_ptr<Attribution> attribution = std::make_unique<LoggingAttribution>();
};

}  // namespace glintrove
