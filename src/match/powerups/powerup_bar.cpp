/*
 * Runs the local player's power-up buttons, from filling the sockets to casting. A tap reaches
 * UseActivePowerup, which starts the cooldowns, draws the targets, spends a use, stores the counts
 * in the room and then sends the cast that MatchPowerups receives. Update counts the cooldowns
 * down during play and makes a ready button shine after a long idle time. SetUp has to run first,
 * because it fills the list of buttons that the other methods work on.
 */
#include "match/powerups/powerup_bar.h"

#include "data/tables/data_powerups.h"
#include "engine/scene/time.h"
#include "match/game_manager.h"
#include "match/global_game_controller.h"
#include "match/hud/match_popups.h"
#include "match/net/net_session.h"
#include "match/powerups/match_powerups.h"
#include "match/powerups/powerup_button.h"
#include "match/powerups/powerup_rules.h"
#include "server/sound/sound_manager.h"
#include "skills/buffs/mark_buffs.h"
#include "skills/powerup_ids.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr int SOCKET_COUNT = 3;
// Using a power-up resets the idle time and starts the common cooldown, so the reminder waits 5
// seconds beyond that cooldown.
constexpr float IDLE_SECONDS = PowerupSettings::COMMON_CD + 5;
constexpr const char* READY_SOUND = "WUMBLES BATTLESFX025";
/// Each of its levels gives the reflection one more use.
constexpr const char* MIRROR_COLLECTION = "outfit_a";

GameManager& Match() {
    return *GameManager::Instance();
}

bool IsSolo() {
    return GlobalGameController::GetInstance()->IsSolo();
}

std::string OwnSeatSuffix() {
    return std::to_string(Match().selfPlayerID);
}

PerSeat<bool> TargetsOf(const PowerupSettings& settings) {
    PerSeat<int> places{};
    PerSeat<bool> placeholders{};
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        places[seat] = Match().GetPlayPlace(seat);
        placeholders[seat] = GlobalGameController::GetInstance()->GetUser(seat)->IsDummyAI();
    }
    return ChooseTargets(settings.target, Match().selfPlayerID, places, placeholders, Shared<Random>());
}

}  // namespace

Node PowerupBar::View(PowerupBar& bar) {
    return Flush(RIGHT, Row(18, Repeat(SOCKET_COUNT,
                                       [&](int index) {
                                           const auto socket = Compose<PowerupButton>().Bind(bar.sockets).Hidden();
                                           // The index is captured by value because the tap comes
                                           // long after this call has returned.
                                           socket.As<Button>().OnTap(bar,
                                                                     [&bar, index] { bar.UseActivePowerup(index); });
                                           return socket;
                                       })))
        .Fill();
}

void PowerupBar::SetUp(const std::vector<BaseSkillController*>& actives, bool isRejoining) {
    // Has to be read before StoreRemainingUses at the end overwrites it.
    const auto stored = GetRoomProperty(RoomKeys::REMAINING_POWERUP_COUNT, OwnSeatSuffix());
    // A solo match shows one socket. Sockets are filled from the front, so a button has the same
    // index as its socket. With two power-ups and three sockets, the third is visible but has no
    // controller and no entry in buttons.
    for (size_t index = 0; index < (IsSolo() ? 1 : sockets.size()); ++index) {
        PowerupButton& socket = *sockets[index];
        socket.SetActive(true);
        if (index < actives.size()) {
            socket.controller = actives[index];
            buttons.emplace_back(&socket);
        }
    }
    // The sockets have just been activated; they are laid out before their tag positions are read
    // below.
    World::LayOut(GetObject());

    for (PowerupButton* button : buttons) {
        BaseSkillController& controller = *button->controller;
        const int bonus = controller.PowerupID() == PowerupId::REFLECTION
                              ? GlobalGameController::GetCollectionSkillLevel(MIRROR_COLLECTION)
                              : 0;
        // A table value of 2 uses and a collection level of 1 give the reflection 3 uses.
        controller.SetUseCount(static_cast<int>(controller.powerupSettings.Powerup()->useCount) + bonus);
        if (isRejoining && stored && stored->contains(controller.PowerupID())) {
            // The stored count is held within 0 and the full count: 5 stored with 3 allowed
            // becomes 3. The collection's tag is not shown again in this case.
            controller.remainingUseCount = std::clamp(stored->at(controller.PowerupID()), 0, controller.UseCount());
        } else if (bonus > 0) {
            Match().popups->ShowCollectionTag(MIRROR_COLLECTION, button->TagPosition());
        }
    }
    for (PowerupButton* socket : sockets) socket->Refresh();
    StoreRemainingUses();
}

void PowerupBar::StartCommonCooldown() {
    for (const PowerupButton* button : buttons) button->controller->SetCooldown(PowerupSettings::COMMON_CD);
}

PowerupButton* PowerupBar::ButtonOf(const BaseSkillController& controller) const {
    // Compared by address, as each controller exists once in the match.
    const auto found =
        std::ranges::find_if(buttons, [&](const PowerupButton* button) { return button->controller == &controller; });
    return found == buttons.end() ? nullptr : found->Get();
}

void PowerupBar::UseActivePowerup(int index) {
    // A visible socket without a power-up can have an index beyond the buttons. Readiness is
    // checked here because Update leaves a cooling button interactable.
    if (index >= std::ssize(buttons) || !buttons[index]->controller->IsReady()) return;
    PowerupButton& used = *buttons[index];
    const PowerupSettings& settings = used.controller->powerupSettings;
    powerupIdleTimer = 0;
    // Clearing the pointer lets RemindOfIdlePowerup pick a button again later.
    if (shining) std::exchange(shining, nullptr)->SetShining(false);

    StartCooldownsAfterUsing(used);
    used.ShowSkillUseEffect();
    // Drawn here and sent along, since each client drawing at random for itself would arrive at
    // different targets.
    const PerSeat<bool> targets = TargetsOf(settings);
    SpendUse(used);
    Match().UpdateGameEventInfo(Match().selfPlayerID, "power_up_used", 0, settings.id);
    // Comes after SpendUse, so that a refill is already part of what a returning player finds.
    StoreRemainingUses();
    Match().Send(message::ReceivePowerUp{std::vector<bool>(targets.begin(), targets.end()), settings.id,
                                         Match().selfPlayerID, true});
}

void PowerupBar::StartCooldownsAfterUsing(PowerupButton& used) {
    // The common cooldown goes on every button first; a running increase then replaces it on the
    // used button alone, unless the draw below spares the player.
    StartCommonCooldown();
    const IncreaseCooldownController* increase =
        MatchPowerups::Instance().Running<IncreaseCooldownController>(PowerupId::INCREASE_COOLDOWN);
    if (!increase) return;
    if (KeepsCommonCooldown(Match().SkillsOf(Match().selfPlayerID), Shared<Random>())) {
        Match().popups->ShowSkillTag(CharSkill::COOL_HEAD, used.TagPosition());
    } else {
        used.controller->SetCooldown(increase->newCooldown);
        increase->ShowCooldownIncreaseEffect(used.GetObject());
    }
}

void PowerupBar::SpendUse(PowerupButton& used) {
    BaseSkillController& controller = *used.controller;
    // Refills are drawn only when the last use is spent. Each one sets the full count rather than
    // adding to it, so two refills of a power-up with 3 uses leave 3, though both skills show
    // their tag.
    if (--controller.remainingUseCount == 0) {
        for (const std::string& skill :
             DrawRefills(controller.PowerupID(), Match().SkillsOf(Match().selfPlayerID), IsSolo(), Shared<Random>())) {
            controller.remainingUseCount = controller.UseCount();
            Match().popups->ShowSkillTag(skill, used.TagPosition());
        }
    }
    used.Refresh();
}

void PowerupBar::StoreRemainingUses() const {
    std::map<std::string, int32_t> uses;
    for (const PowerupButton* button : buttons)
        uses[button->controller->PowerupID()] = button->controller->remainingUseCount;
    // The key carries the own seat, so players do not overwrite each other's counts.
    SetRoomProperty(RoomKeys::REMAINING_POWERUP_COUNT, std::move(uses), OwnSeatSuffix());
}

void PowerupBar::Update() {
    // Done before the early return below, so that the buttons also follow the state outside of
    // play.
    for (const PowerupButton* socket : sockets) {
        socket->button->interactable =
            Match().IsTurnRunning() && socket->controller && socket->controller->remainingUseCount > 0;
    }
    if (!Match().gameStart || Match().gameEnd) return;
    CoolDown();
    RemindOfIdlePowerup();
}

void PowerupBar::CoolDown() {
    bool hasOneBecomeReady = false;
    for (PowerupButton* button : buttons) {
        // The state before and after the step is compared, so the effect appears just in the frame
        // in which the button becomes ready. The sound plays once, even if several do so together.
        const bool wasReady = button->controller->IsReady();
        button->controller->DecCooldown(Time::Delta());
        if (wasReady || !button->controller->IsReady()) continue;
        button->ShowSkillReadyEffect();
        hasOneBecomeReady = true;
    }
    if (hasOneBecomeReady) SoundManager::Play(READY_SOUND);
}

void PowerupBar::RemindOfIdlePowerup() {
    powerupIdleTimer += Time::Delta();
    // The timer is not reset by the reminder, so if nothing is ready yet, the next frame tries
    // again. While one button shines, no other is picked.
    if (shining || powerupIdleTimer <= IDLE_SECONDS) return;
    std::vector<PowerupButton*> ready;
    std::ranges::copy_if(buttons, std::back_inserter(ready),
                         [](const PowerupButton* button) { return button->controller->IsReady(); });
    if (ready.empty()) return;
    shining = Shared<Random>().Pick(ready);
    shining->SetShining(true);
}

}  // namespace glintrove
