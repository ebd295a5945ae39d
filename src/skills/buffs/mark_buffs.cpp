/*
 * Spreads two buffs from their caster to the other seats. Both start through the base class
 * wherever they are applied, and then go on only if the caster holds the own seat, so that one
 * client does the spreading. The absorbing buff also announces its caster and keeps a list of
 * casters, filled seat by seat or from the room.
 */
#include "skills/buffs/mark_buffs.h"

#include "match/game_manager.h"
#include "match/global_game_controller.h"
#include "match/net/net_session.h"
#include "match/net/player_id_reorder.h"
#include "match/powerups/match_powerups.h"
#include "skills/skill_effects.h"
#include "ui/kit/kit.h"

namespace glintrove {

void AbsorbScore1Controller::ApplyPowerup(Callback<> onEnd) {
    BaseSkillController::ApplyPowerup(std::move(onEnd));
    if (casterID != PlayerIDReorder::OwnSeat()) return;
    isExisting = false;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const auto user = GlobalGameController::GetInstance()->GetUser(seat);
        // Seats without a user and dummy AIs are passed over, as is the caster.
        if (seat != casterID && user && !user->IsDummyAI())
            MatchPowerups::Instance().UseSkillOnTarget(PowerupID(), seat);
    }
    GameManager::Instance()->Send(message::AddAbsorbScoreCasterIDRPC{casterID});
}

void AbsorbScore1Controller::AddCasterID(int seat) {
    if (IsSeat(seat) && std::ranges::find(casterIDs, seat) == casterIDs.end()) casterIDs.push_back(seat);
}

void AbsorbScore1Controller::UpdateCasterIDsByCustomProperty() {
    const auto stored = GetRoomProperty(RoomKeys::ABSORB_SCORE_CASTERS);
    if (!stored) return;
    // A stored list replaces the old one, while a missing one leaves it as it was. AddCasterID
    // drops repeats, so 1, 1, 0 becomes 1, 0.
    casterIDs.clear();
    for (const int seat : *stored) AddCasterID(seat);
}

void IncreaseCooldownController::ApplyPowerup(Callback<> onEnd) {
    BaseSkillController::ApplyPowerup(std::move(onEnd));
    if (casterID != PlayerIDReorder::OwnSeat()) return;
    isExisting = false;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        // No user is looked up here, so the seats of dummy AIs are targeted too.
        if (seat != casterID) MatchPowerups::Instance().UseSkillOnTarget(PowerupID(), seat);
    }
}

void IncreaseCooldownController::ShowCooldownIncreaseEffect(Object& button) const {
    const Node effect = Popping(Rocking(Icon(powerupSettings.skillIcon_normal, 76), 8)).Anchor(BOTTOM_LEFT).At(-14, -8);
    ShowBriefly(effect.Named("cooldownIncreasedEffect"), &button, newCooldown);
}

}  // namespace glintrove
