/*
 * Plays out the defences that meet an incoming debuff. A guard ends the debuff and then itself,
 * while a reflection ends it, scales its duration and uses the same power-up on other seats before
 * ending itself. Being used up by one hit is thus the work of the hit methods, which finish with
 * their own end call.
 */
#include "skills/defences/defence_controllers.h"

#include "engine/widgets/image.h"
#include "match/game_manager.h"
#include "match/net/player_id_reorder.h"
#include "match/photos/photo_board.h"
#include "match/powerups/match_powerups.h"
#include "server/sound/sound_manager.h"
#include "skills/skill_effects.h"

namespace glintrove {
namespace {

constexpr const char* RAISE_SOUND = "WUMBLES BATTLESFX011";
constexpr const char* GUARD_SOUND = "WUMBLES BATTLESFX012";
constexpr const char* REFLECTION_SOUND = "WUMBLES BATTLESFX013";
constexpr float HIT_EFFECT_SECONDS = 2;

void ShowOverRightPhoto(const Node& effect) {
    // The effect goes under the photo's parent, so it is a sibling of the photo and not part of
    // it.
    ShowBriefly(effect, GameManager::Instance()->board->rightPhoto->GetObject().Parent(), HIT_EFFECT_SECONDS);
}

void ShowMirror() {
    ShowOverRightPhoto(HitEffect("skills/mirror", Color::Hex(0x8fe8ff)).Named("reflectionHitEffect"));
}

}  // namespace

void GuardController::ApplyPowerup(Callback<> onEnd) {
    BaseSkillController::ApplyPowerup(std::move(onEnd));
    SoundManager::Play(RAISE_SOUND);
}

void GuardController::GuardSkill(BaseSkillController& incoming) {
    ShowOverRightPhoto(HitEffect("skills/shield", Color::Hex(0x8fb4ff)).Named("guardHitEffect"));
    SoundManager::Play(GUARD_SOUND);
    incoming.PowerupEnd();
    PowerupEnd();
}

void Reflection1Controller::ApplyPowerup(Callback<> onEnd) {
    BaseSkillController::ApplyPowerup(std::move(onEnd));
    SoundManager::Play(RAISE_SOUND);
}

void Reflection1Controller::ReflectionEvent(BaseSkillController& incoming, int reflectionTargetSeat) {
    SoundManager::Play(REFLECTION_SOUND);
    incoming.PowerupEnd();
    // The scaling comes before the throw. An effectiveness of 0.5 turns 8 seconds into 4, and the
    // default of 1 changes nothing.
    incoming.powerupSettings.duration *= effectiveness;
    ShowMirror();
    MatchPowerups::Instance().UseSkillOnTarget(incoming.PowerupID(), reflectionTargetSeat);
    PowerupEnd();
}

void Reflection2Controller::ApplyPowerup(Callback<> onEnd) {
    BaseSkillController::ApplyPowerup(std::move(onEnd));
    unlimitedDuration = true;
}

// No target is passed in, because the debuff goes to all seats but the own one. Both ends go
// through SkillEnd here, where the other defences use PowerupEnd.
void Reflection2Controller::ReflectionEvent(BaseSkillController& incoming) {
    incoming.SkillEnd();
    incoming.powerupSettings.duration *= effectiveness;
    ShowMirror();
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (seat != PlayerIDReorder::OwnSeat()) MatchPowerups::Instance().UseSkillOnTarget(incoming.PowerupID(), seat);
    }
    SkillEnd();
}

}  // namespace glintrove
