#include "support/journey.h"

#include <nlohmann/json.hpp>

namespace glintrove {

std::unique_ptr<DrivenGame> Journey::LaunchToLobby(const TestAccount& account, DrivenGame::Options options) {
    options.account = account.Argument();
    auto game = std::make_unique<DrivenGame>(backend.SettingsFile(), std::move(options));
    ReachLobby(*game);
    return game;
}

void Journey::PlayVersusBehindTheGame(const std::vector<std::pair<TestAccount, int>>& players) {
    nlohmann::json match = {{"type", "normal"}};
    for (const auto& [player, rank] : players) {
        match["user_game_info"].push_back({{"user_id", player.id},
                                           {"character", "sprig"},
                                           {"power_up_list", nlohmann::json::array()},
                                           {"rank", rank},
                                           {"score", 100},
                                           {"solve", 1},
                                           {"quick_solve", 0},
                                           {"combo", 0},
                                           {"fault", 0},
                                           {"average_solve_time", 1}});
    }
    match.update(backend.Call(players.front().first, "game_start", match)["response"]);
    ASSERT_EQ(backend.Call(players.front().first, "game_end", match)["suc"], 1);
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
