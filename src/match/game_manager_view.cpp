/*
 * Builds the scene tree of a match and wires its parts to the manager. Bind fills the manager's
 * references while the tree is put together, and the statements after it use those references to
 * hang the power-ups into the HUD and to connect the events. Time running out thus reaches the
 * same ProceedToNextTurn as a cleared photo.
 */
#include "match/game_manager.h"
#include "match/hud/emoji_picker.h"
#include "match/hud/end_banner.h"
#include "match/hud/match_hud.h"
#include "match/hud/match_popups.h"
#include "match/hud/start_animation.h"
#include "match/hud/timer_dial.h"
#include "match/photos/photo_board.h"
#include "match/play/computer_opponent.h"
#include "match/play/continue_offer.h"
#include "match/play/game_timer.h"
#include "match/powerups/match_powerups.h"
#include "match/result/score_board_controller.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node GameManager::View(GameManager& manager) {
    const Node scene =
        Group(Picture("match/background").Fill().Bind(FIELD(manager.background)),
              Make<GameTimer>().Bind(FIELD(manager.timer)), Make<ComputerOpponent>().Bind(FIELD(manager.computer)),
              Compose<PhotoBoard>().Bind(manager.board), Compose<MatchHud>().Bind(manager.hud),
              Compose<UIStartAnimationEvents>().Bind(manager.startAnimation),
              Group(Compose<MatchPopups>().Bind(manager.popups)).Fill().Bind(FIELD(manager.huntingPhotoCanvas)),
              Compose<EndBanner>().Bind(manager.endBanner), Compose<ContinueOffer>().Bind(manager.continueOffer),
              Compose<ScoreBoardController>().Bind(manager.scoreBoard))
            .Fill();
    // Has to come after the tree, whose bindings set hud and its powerupBar.
    Node(*manager.hud->powerupBar).Add(Compose<MatchPowerups>().Bind(manager.powerups));
    manager.timer->timeUp.Add({&manager, &GameManager::ProceedToNextTurn});
    manager.timer->turnStarted.Add({&manager, &GameManager::StartTurnStatistics});
    // The dial gets the manager's own timer, so both go by one clock.
    manager.hud->dial->timer = manager.timer;
    manager.hud->emojiPicker->picked.Add({&manager, &GameManager::SendEmoji});
    return scene;
}

}  // namespace glintrove
