#include "support/journey.h"

namespace glintrove {

std::unique_ptr<DrivenGame> Journey::LaunchToLobby(const TestAccount& account, DrivenGame::Options options) {
    options.account = account.Argument();
    auto game = std::make_unique<DrivenGame>(backend.SettingsFile(), std::move(options));
    ReachLobby(*game);
    return game;
}

void ReachLobby(DrivenGame& game) {
    constexpr int MOST_POPUPS = 20;
    game.WaitFor("soloButton");
    game.WaitUntilGone("LayerTitle");
    game.WaitUntilGone("LayerMessage");
    for (int i = 0; i < MOST_POPUPS; ++i) {
        game.WaitUntilGone("LayerNotificationBar");
        if (game.Find("soloButton").isTappable) return;
        game.PressKey("Escape");
        game.Step(0.6F);
    }
    throw std::runtime_error("The lobby never came free");
}

void Register(DrivenGame& game, const std::string& name) {
    game.Tap("guestButton");
    game.Tap("playerNameInputField");
    game.Type(name);
    game.Tap("femaleButton");
    game.Tap("registerButton");
    game.WaitUntilGone("LayerStart");
}

}  // namespace glintrove
