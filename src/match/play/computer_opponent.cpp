/*
 * Runs the computer's seats: each seat counts down its own delay, then claims a piece, taps wrong
 * or throws a power-up, and draws a new delay. The odds and delays come from the level, the
 * power-up chance and the overrides, which are combined afresh at each use, so a new level counts
 * from the next draw. Level, chance and remaining power-ups are mirrored in the room, from which
 * another client can take them over with UpdateAIByCustomProperties.
 */
#include "match/play/computer_opponent.h"

#include "core/list_extensions.h"
#include "data/config/game_settings.h"
#include "data/tables/data_powerups.h"
#include "engine/assets/preferences.h"
#include "engine/scene/time.h"
#include "match/game_manager.h"
#include "match/global_game_controller.h"
#include "match/hud/pop_score.h"
#include "match/net/net_session.h"
#include "match/play/game_timer.h"

namespace glintrove {
namespace {

constexpr int POWERUP_COUNT = 3;

/// Those from which the computer picks its own.
std::vector<std::string> PickablePowerups() {
    std::vector<std::string> debuffs;
    for (const auto& powerup : GameSettings::GetInstance()->GetAllVisiblePowerupSettings()) {
        if (powerup->isDebuffActiveSkill) debuffs.push_back(powerup->id);
    }
    return debuffs;
}

}  // namespace

// The overrides must be read before the first delays are drawn, since DrawCoolDown already depends
// on them.
void ComputerOpponent::Awake() {
    const Preferences& preferences = Shared<Preferences>();
    overrides = {preferences.GetFloat("debug_coolDownMin", -1), preferences.GetFloat("debug_coolDownMax", -1),
                 preferences.GetFloat("debug_wrongPercentage", -1),
                 preferences.GetFloat("debug_aiUsePowerupPercentage", -1)};
    for (float& seconds : coolDownTime) seconds = DrawCoolDown();
}

float ComputerOpponent::DrawCoolDown() const {
    return Shared<Random>().Range(Tuning().coolDownMin, Tuning().coolDownMax);
}

void ComputerOpponent::ChooseTuning() {
    AISelectedPowerupIDs = GetRandomItems(PickablePowerups(), POWERUP_COUNT);
    AILevel = ComputerLevelForChannel(User::Current()->GetChannelIdx());
    // Needs the level picked just above.
    aiUsePowerupPercentage = DrawPowerupChance(AILevel, Shared<Random>());
    SetAsMaster(RoomKeys::AI_USE_POWERUP_PERCENTAGE, aiUsePowerupPercentage);
    SetAsMaster(RoomKeys::AI_LEVEL, AILevel);
    SetAsMaster(RoomKeys::AI_SELECTED_POWERUP_IDS, AISelectedPowerupIDs);
}

std::vector<std::string> ComputerOpponent::PossiblePowerups() {
    return GetRoomProperty(RoomKeys::AI_SELECTED_POWERUP_IDS).value_or(PickablePowerups());
}

void ComputerOpponent::UpdateAIByCustomProperties() {
    // A key that the room lacks leaves the local value as it was; the same holds for the two
    // below.
    aiUsePowerupPercentage = GetRoomProperty(RoomKeys::AI_USE_POWERUP_PERCENTAGE).value_or(aiUsePowerupPercentage);
    AILevel = GetRoomProperty(RoomKeys::AI_LEVEL).value_or(AILevel);
    AISelectedPowerupIDs = GetRoomProperty(RoomKeys::AI_SELECTED_POWERUP_IDS).value_or(AISelectedPowerupIDs);
}

void ComputerOpponent::DrawNextLevel() {
    AILevel = Shared<Random>().Range(MIN_AI_LEVEL, MAX_AI_LEVEL + 1);
}

void ComputerOpponent::ItemsHitAI(const PerSeat<bool>& hitSeats) {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        // Added to what is left, so hits pile up: a seat with 1.5 seconds to go and a delay of 2
        // waits 3.5.
        if (hitSeats[seat]) coolDownTime[seat] += ComputerHitDelay(AILevel);
    }
}

void ComputerOpponent::RunAI() {
    // One wait for all the computer's seats, so it is counted down once a frame, outside the loop.
    powerupWait -= Time::Delta();
    const GlobalGameController& global = *GlobalGameController::GetInstance();
    for (const int seat : global.AIPlayerIdList) {
        // Dummy seats neither count down nor act.
        if (global.GetUser(seat)->IsDummyAI()) continue;
        coolDownTime[seat] -= Time::Delta();
        if (coolDownTime[seat] > 0) continue;
        Act(seat);
        // The new delay replaces the old one, so time overshot in a long frame is not carried
        // over.
        coolDownTime[seat] = DrawCoolDown();
    }
}

void ComputerOpponent::Act(int seat) {
    // Power-ups are in the draw only once the wait has dropped below zero and somebody listens for
    // throws.
    ComputerAction action = DrawComputerAction(Tuning(), powerupWait < 0 && !throwsPowerup.IsEmpty(), Shared<Random>());
    if (action == ComputerAction::Powerup) {
        if (TryUsePowerup(seat)) return;
        // No power-up could be thrown, so the seat draws again without that choice and still acts
        // in this turn of its own.
        action = DrawComputerAction(Tuning(), false, Shared<Random>());
    }
    if (action == ComputerAction::Claim) {
        Claim(seat);
    } else {
        GameManager::Instance()->Send(message::AIClickWrong{seat});
    }
}

void ComputerOpponent::Claim(int seat) {
    const GameManager& manager = *GameManager::Instance();
    const HuntingPieceController* piece = GetRandomItem(manager.GetCurrentHuntingPhoto()->GetHuntingPieces());
    // With no piece left to find, the seat passes and its combo stays.
    if (!piece) return;
    // The combo is raised before scoring, so the first claim after a reset counts as 1.
    const int32_t score = FindScore({piece->difficulty, ++AIcomboCount[seat], manager.timer->IsQuickTime()});
    manager.Send(message::MarkClicked{piece->pieceID, seat, score, static_cast<int32_t>(PopScore::ScoreType::ADD)});
}

bool ComputerOpponent::TryUsePowerup(int seat) {
    // Each pass either throws or strikes an id from the list, so the loop ends.
    while (!AISelectedPowerupIDs.empty()) {
        // This must be a copy: std::erase below shifts the list's elements while comparing them
        // with it.
        const std::string id = GetRandomItem(AISelectedPowerupIDs);
        const auto settings = GameSettings::GetInstance()->GetPowerupSettings(id);
        const auto powerup = settings ? settings->Powerup() : nullptr;
        // Uses are counted in the room by power-up and not by seat, so the computer's seats share
        // them. A useCount of 2 lets counts 0 and 1 through.
        const int32_t used = GetRoomProperty(RoomKeys::AI_USE_POWERUP_COUNT, id).value_or(0);
        if (powerup && used < powerup->useCount) {
            SetRoomProperty(RoomKeys::AI_USE_POWERUP_COUNT, used + 1, id);
            powerupWait = settings->duration;
            throwsPowerup(id, seat);
            return true;
        }
        std::erase(AISelectedPowerupIDs, id);
        SetAsMaster(RoomKeys::AI_SELECTED_POWERUP_IDS, AISelectedPowerupIDs);
    }
    RemoveRoomProperty(RoomKeys::AI_SELECTED_POWERUP_IDS);
    return false;
}

}  // namespace glintrove
