/*
 * Creates the home folder with its log, then checks, configures and starts the game in a fixed
 * order, throwing a readable error when a step cannot be done.
 */
#include "devtools/launch.h"

#include <stdexcept>

#include "app/start_game.h"
#include "core/general_config.h"
#include "devtools/developer_tools.h"
#include "engine/application.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "server/account/player_account_manager.h"

namespace glintrove {

void PrepareHome(const std::filesystem::path& home) {
    try {
        std::filesystem::create_directories(home);
        Log::OpenFile(home / "glintrove.log");
    } catch (const std::exception&) {
        // Whichever of the two steps throws, the caller gets this one message with the folder in
        // it.
        throw std::runtime_error("cannot write to the folder " + home.string());
    }
}

void LaunchGame(const std::filesystem::path& settingsFile, const std::string& account) {
    if (!std::filesystem::exists(ContentFolder() / "resources")) {
        throw std::runtime_error("there is no baked content in " + ContentFolder().string() + "; ./play bakes it");
    }
    GeneralConfig::Load(settingsFile);
    if (!account.empty()) {
        // Only the first colon splits, so a token may hold colons itself: "12:a:b" gives the ID
        // "12" and the token "a:b".
        const size_t colon = account.find(':');
        if (colon == std::string::npos) throw std::runtime_error("an account is given as ID:TOKEN");
        PlayerAccountManager::GetInstance()->SetAccountInfo(account.substr(0, colon), account.substr(colon + 1));
    }
    if (Shared<Application>().isDeveloperMode) PlaceDeveloperTools();
    StartGame();
}

}  // namespace glintrove
