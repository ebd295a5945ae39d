/*
 * Runs the application states as a stack whose top is the running one. Awake collects the states,
 * and Start deactivates them all before it switches to the boot state. Switching replaces the top
 * alone, pushing pauses it, and popping leaves it and resumes the one below. A state wanted after
 * a scene load waits in stateAfterLoad until OnSceneLoaded picks it up.
 */
#include "app/states/game_state_manager.h"

#include "app/states/game_state_download.h"
#include "app/states/game_state_init.h"
#include "app/states/game_state_lobby.h"
#include "match/net/net_session.h"

namespace glintrove {
namespace {

template <class State>
NodeOf<State> StateNode() {
    return Make<State>().Named(TypeName(typeid(State)));
}

}  // namespace

Node GameStateManager::View(GameStateManager&) {
    return Group(StateNode<GameState_Init>(), StateNode<GameState_Download>(),
                 StateNode<GameState_Lobby>().Set(&GameState::acceptBackButton, true), StateNode<GameState_Match>(),
                 StateNode<GameState_End>());
}

void GameStateManager::Awake() {
    Singleton::Awake();
    for (GameState* state : GetObject().GetAllInChildren<GameState>()) allGameState.emplace_back(state);
    Shared<World>().sceneLoaded.Add({this, &GameStateManager::OnSceneLoaded});
}

void GameStateManager::Start() {
    for (const Ref<GameState>& state : allGameState) state->SetActive(false);
    Switch<GameState_Init>();
}

GameState* GameStateManager::FindState(const std::type_info& type) const {
    for (GameState* state : allGameState) {
        if (typeid(*state) == type) return state;
    }
    return nullptr;
}

void GameStateManager::SwitchTo(GameState* state) {
    GameState* running = Peek();
    if (!state || state == running) return;
    if (running) {
        // Popped before Leaving runs, so Peek no longer gives the leaving state in there. The
        // state below is not resumed, because the new one takes the vacant place at once.
        stateStack.pop_back();
        running->Leaving();
    }
    stateStack.emplace_back(state);
    state->Entered();
}

void GameStateManager::PushState(GameState* state) {
    if (!state) return;
    if (GameState* running = Peek()) running->Paused();
    stateStack.emplace_back(state);
    state->Entered();
}

void GameStateManager::Pop() {
    if (GameState* running = Peek()) {
        stateStack.pop_back();
        running->Leaving();
    }
    if (GameState* below = Peek()) below->Resumed();
}

void GameStateManager::LoadMenu(GameState* state) {
    // A restart outranks whatever else asks for the menu in the same frame.
    if (!stateAfterLoad.As<GameState_Init>()) stateAfterLoad = state;
    Shared<World>().LoadScene(MENU_SCENE);
}

void GameStateManager::OnSceneLoaded(const std::string& scene) {
    // Taken out whatever scene has loaded, so a request cannot linger and fire at some later
    // return to the menu.
    GameState* state = std::exchange(stateAfterLoad, {});
    if (!state || scene != MENU_SCENE) return;
    // SwitchTo ignores the state on top, so it is entered again directly, without Leaving.
    if (state == Peek()) return state->Entered();
    SwitchTo(state);
}

}  // namespace glintrove
