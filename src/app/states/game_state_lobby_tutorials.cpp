/*
 * Decides which tutorial steps the lobby owes the player and plays them one at a time.
 * AddPendingTutorial tests the stored status, items and characters and fills pendingTutorialStep;
 * CheckPendingTutorials starts a routine for the front step, and PlayTutorialStep triggers it,
 * waits for its end, pops it and tests again. queuedThisVisit remembers what was queued since the
 * last ResetTutorials, so an abandoned step is not offered again until then. While steps wait for
 * their turn, blockRayCastTransparent is active.
 */
#include "app/menu/game_menu_ui_manager.h"
#include "app/states/game_state_lobby.h"
#include "app/tutorial/tutorial_manager.h"
#include "data/player/user.h"
#include "data/player/user_collections.h"
#include "data/player/user_items.h"
#include "data/rules/character_upgrades.h"
#include "data/stored_items.h"
#include "data/tables/data_characters.h"
#include "data/tables/data_chests.h"
#include "ui/layers/layer_stack_manager.h"

namespace glintrove {
namespace {

constexpr int TICKETS_FOR_GACHA = 10;
constexpr int SHARDS_FOR_UNLOCK = 50;
constexpr int CHARACTERS_FOR_COLLECTION = 3;

/// As stored: the lobby asks before it resumes the store's notifications.
int64_t ItemsHeld(const std::string& itemId) {
    const auto item = FindStored<UserItems>(StoreKey::USER_ITEM, &UserItem::itemId, itemId);
    return item ? item->qty : 0;
}

/// The first locked character that the player has the shards and the coins for; empty when there is none.
std::string UnlockableCharacter(const UserCharacters& characters) {
    for (const UserCharacter& character : characters.items) {
        if (character.level != 0) continue;
        const auto next = NextCharacterLevel(character.characterId, character.level);
        const bool hasShards = ItemsHeld(character.characterId + "_shard") >= SHARDS_FOR_UNLOCK;
        // With 49 shards a character is passed over, as is one for which NextCharacterLevel finds
        // nothing; the search then goes on to the next locked one.
        if (hasShards && next && StoredOrEmpty<Status>(StoreKey::STATUS)->coin >= next->upgradeRequirement.coin)
            return character.characterId;
    }
    return {};
}

Routine AllScreensClosed() {
    while (LayerStackManager::GetInstance()->GetStackCount() > 0) co_await NextFrame();
}

}  // namespace

void GameState_Lobby::ResetTutorials() {
    tutorialInProgress.Stop();
    pendingTutorialStep.clear();
    queuedThisVisit.clear();
    // A routine stopped in the middle of the gacha step would otherwise leave this false and the
    // pop-ups held back.
    LayerStackManager::GetInstance()->shouldCheckPendingPopup = true;
    AddPendingTutorial();
    GameMenuUIManager::Instance()->blockRayCastTransparent->SetActive(!pendingTutorialStep.empty());
}

void GameState_Lobby::AddPendingTutorial() {
    using enum TutorStep;
    if (TutorialManager::GetInstance()->tutorialCompleted == 1) return;
    // Until this step is complete, no other is queued. If it is abandoned, it is refused as a
    // duplicate, so the others wait for the next reset too.
    if (!TutorialManager::IsTutorStepCompleted(Step_GameModeDesc)) return TryAddPendingTutorialStep(Step_GameModeDesc);

    if (StoredOrEmpty<Status>(StoreKey::STATUS)->stamina < 1) TryAddPendingTutorialStep(Step_Stamina);

    const bool hasTickets = ItemsHeld(DataChests::GOLEN_CHEST_TICKET_ID) >= TICKETS_FOR_GACHA;
    if (hasTickets && User::Current()->GoldenChestCount() >= 1) TryAddPendingTutorialStep(Step_Gacha);

    const auto characters = StoredOrEmpty<UserCharacters>(StoreKey::USER_CHARACTER);
    if (const std::string id = UnlockableCharacter(*characters); !id.empty()) {
        // Refreshed even when the step is queued already, since PlayTutorialStep reads the id only
        // when a step starts.
        unlockingCharacterId = id;
        TryAddPendingTutorialStep(Step_Character);
    }

    const auto isOwned = [](const UserCharacter& character) { return character.level > 0; };
    // Levels 1, 4, 0 and 2 make three owned characters, which is just enough.
    if (std::ranges::count_if(characters->items, isOwned) >= CHARACTERS_FOR_COLLECTION)
        TryAddPendingTutorialStep(Step_Collection);
}

void GameState_Lobby::TryAddPendingTutorialStep(TutorStep step) {
    if (!TutorialManager::IsTutorStepCompleted(step) && queuedThisVisit.insert(step).second)
        pendingTutorialStep.push_back(step);
}

void GameState_Lobby::CheckPendingTutorials() {
    if (pendingTutorialStep.empty()) return GameMenuUIManager::Instance()->blockRayCastTransparent->SetActive(false);
    // The step being played stays at the front until it ends, so without this test a second call
    // would start it twice.
    if (!tutorialInProgress.IsRunning())
        tutorialInProgress = StartRoutine(PlayTutorialStep(pendingTutorialStep.front()));
}

Routine GameState_Lobby::PlayTutorialStep(TutorStep step) {
    TutorialManager& tutorial = *TutorialManager::GetInstance();
    LayerStackManager& screens = *LayerStackManager::GetInstance();
    // Waiting a frame first lets CheckPendingTutorials store the routine's handle before the body
    // can clear it below.
    co_await NextFrame();
    co_await AllScreensClosed();

    // The step can have been completed during the wait; then it is only taken off the queue.
    if (!TutorialManager::IsTutorStepCompleted(step)) {
        const TutorialData data{.characterId = unlockingCharacterId};
        tutorial.NotifyEvent(step, TutorialEvent::TRIGGER, data);
        GameMenuUIManager::Instance()->blockRayCastTransparent->SetActive(false);
        // The chest's opening comes a moment after this step's screens have closed; no pop-up may slip in between.
        screens.shouldCheckPendingPopup = step != TutorStep::Step_Gacha;
        co_await Until([&] { return !tutorial.IsPlaying(step); });
        if (step == TutorStep::Step_Gacha) co_await Seconds(1);
        screens.shouldCheckPendingPopup = true;
        co_await AllScreensClosed();
    }

    pendingTutorialStep.pop_front();
    // The routine is still executing here, so it clears its own handle; otherwise
    // CheckPendingTutorials would see it as running and not start the next step.
    tutorialInProgress = {};
    AddPendingTutorial();
    GameMenuUIManager::Instance()->blockRayCastTransparent->SetActive(!pendingTutorialStep.empty());
    CheckPendingPopups();
}

}  // namespace glintrove
