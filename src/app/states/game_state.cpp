/*
 * Entering a state activates its object and makes it the manager's `currentGameState`.
 */
#include "app/states/game_state.h"

#include "app/states/game_state_manager.h"

namespace glintrove {

void GameState::Entered() {
    SetActive(true);
    GameStateManager::GetInstance()->currentGameState = this;
}

}  // namespace glintrove
