#pragma once

#include "app/states/game_state.h"
#include "core/singleton.h"

namespace glintrove {

/// The stack of application states, which are the `GameState`s below its object. It starts with the boot state.
/// Asking for a state that it lacks changes nothing.
class GameStateManager : public Singleton<GameStateManager> {
public:
    /// With the game's five states.
    static Node View(GameStateManager& manager);

    void Awake() override;
    void Start() override;

    /// Does nothing when that state is on top already.
    template <class State>
    void Switch() {
        SwitchTo(GetState<State>());
    }
    template <class State>
    void Push() {
        PushState(GetState<State>());
    }
    void Pop();
    GameState* Peek() const { return stateStack.empty() ? nullptr : stateStack.back().Get(); }

    /// Of exactly that class.
    template <class State>
    State* GetState() const {
        return static_cast<State*>(FindState(typeid(State)));
    }

    /// Loads "MainMenu" and, before its first frame, enters that state: afresh when it is the running one.
    /// After a match this is `LoadMenuAndEnter<GameState_Download>()`.
    template <class State>
    void LoadMenuAndEnter() {
        LoadMenu(GetState<State>());
    }

    /// The state that was entered last.
    Ref<GameState> currentGameState;

private:
    GameState* FindState(const std::type_info& type) const;
    void SwitchTo(GameState* state);
    void PushState(GameState* state);
    void LoadMenu(GameState* state);
    void OnSceneLoaded(const std::string& scene);

    std::vector<Ref<GameState>> allGameState;
    std::vector<Ref<GameState>> stateStack;
    Ref<GameState> stateAfterLoad;
};

}  // namespace glintrove
