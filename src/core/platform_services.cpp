/*
 * Sets up the services on the application's home folder and polls the two that need it.
 */
#include "core/platform_services.h"

#include "core/general_config.h"
#include "engine/application.h"
#include "engine/scene/shared.h"
#include "platform/services/local_social_network.h"

namespace glintrove {

// Members are built in the order the struct declares them, so credentials must stay ahead of
// device and social, which are given it.
PlatformServices::PlatformServices()
    : credentials(Shared<Application>().homeFolder / "credentials"),
      device(Device::Detect(credentials)),
      social(std::make_unique<LocalSocialNetwork>(credentials, GeneralConfig::GetSettingAsString("LAUNCH_LINK"))),
      shareSheet(std::make_unique<FolderShareSheet>(Shared<Application>().homeFolder / "shared")),
      addressOpener(std::make_unique<LoggingAddressOpener>()) {}

void PlatformServices::Poll() {
    social->Poll();
    shareSheet->Poll();
}

}  // namespace glintrove
