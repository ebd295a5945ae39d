#include "app/start_game.h"

#include "app/menu/game_menu_ui_manager.h"
#include "app/scene_layers.h"
#include "app/states/game_state_lobby.h"
#include "app/states/game_state_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "match/game_manager.h"
#include "match/net/net_session.h"
#include "screens/dialogs/quit_prompt.h"
#include "server/account/player_account_manager.h"
#include "ui/layers/layer_stack_manager.h"
#include "ui/widgets/ui_tap_fx.h"

namespace glintrove {
namespace {

std::vector<Node> MainMenuScene() {
    std::vector<Node> roots;
    // The states outlive the scene, so only its first load brings them. The menu then waits for the end of start-up.
    const bool isFirstLoad = !GameStateManager::Existing();
    if (isFirstLoad) roots.push_back(Compose<GameStateManager>());
    const auto menu = Compose<GameMenuUIManager>().Hidden(isFirstLoad);
    roots.push_back(menu);
    std::ranges::copy(GameMenuUIManager::LayerViews(*menu), std::back_inserter(roots));
    roots.push_back(Compose<UITapFx>().SortingOrder(static_cast<int>(SceneLayer::Prompts) + 1));
    return roots;
}

/// Answers what the lower tiers ask of the application.
void ConnectTiers() {
    LayerStackManager& screens = *LayerStackManager::GetInstance();
    screens.acceptsBackButton = [] {
        const GameState* state = GameStateManager::Existing() ? GameStateManager::Existing()->Peek() : nullptr;
        const GameMenuUIManager* menu = GameMenuUIManager::Instance();
        // The screens that a step opens lie above its overlay in the stack, though beneath it on screen.
        if (TutorialManager::GetInstance()->GetCurrentTutorialLayer()) return false;
        return state && state->acceptBackButton && menu && !menu->IsInputBlocked();
    };
    screens.askToQuit = {Forever(), AskToQuit};
    screens.onEmptied.Add({Forever(), GameState_Lobby::AddPendingTutorials});
    screens.onEmptied.Add({Forever(), GameState_Lobby::ShowPendingPopups});

    PlayerAccountManager::GetInstance()->onBindRewarded.Add({Forever(), GameState_Lobby::AddPendingRewardPopups});
}

}  // namespace

void StartGame() {
    ConnectTiers();
    World& world = Shared<World>();
    world.AddScene(MENU_SCENE, MainMenuScene);
    world.AddScene(MATCH_SCENE, [] { return std::vector<Node>{Compose<GameManager>()}; });
    world.LoadScene(MENU_SCENE);
}

}  // namespace glintrove
