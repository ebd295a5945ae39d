/*
 * Shows the lobby's queued items one at a time. `CheckPendingPopups` picks the next by rank, and
 * `shownItem` blocks further picks while one is up. When the item goes, its callback empties
 * `shownItem` and asks again, so the queues drain by themselves. With two rewards and a bar
 * waiting, the first reward's closing brings the second, and that one's closing brings the bar.
 */
#include "app/menu/game_menu_ui_manager.h"
#include "app/states/game_state_init.h"
#include "app/states/game_state_lobby.h"
#include "app/tutorial/tutorial_manager.h"
#include "data/player/status.h"
#include "data/stored_items.h"
#include "data/tables/popup_texts.h"
#include "screens/dialogs/layer_alert.h"
#include "screens/notices/layer_notification_bar.h"
#include "server/sound/sound_manager.h"

namespace glintrove {
namespace {

// The queue must not be empty. The item is removed before it is shown, so a check made meanwhile
// cannot pick it a second time.
template <class Item>
Item TakeFirst(std::deque<Item>& queue) {
    Item item = std::move(queue.front());
    queue.pop_front();
    return item;
}

}  // namespace

void GameState_Lobby::CheckPendingPopups() {
    GameMenuUIManager* menu = GameMenuUIManager::Instance();
    // A pop-up under a tutorial overlay could not be closed.
    if (!IsActive() || !menu || shownItem || TutorialManager::GetInstance()->GetCurrentTutorialLayer()) return;

    auto& pending = Shared<Pending>();
    if (!pending.popups.empty()) return ShowServerPopup(TakeFirst(pending.popups));
    if (!pending.newCharacters.empty())
        return HoldQueueUntilClosing(menu->PopNewCharacter(TakeFirst(pending.newCharacters)));
    if (!pending.newPowerUps.empty()) return HoldQueueUntilClosing(menu->PopNewPowerUp(TakeFirst(pending.newPowerUps)));
    if (!pending.rewards.empty()) return HoldQueueUntilClosing(menu->PopNewReward(TakeFirst(pending.rewards)));

    // Reached once the queues above are empty, so the lobby music does not start over a pop-up or
    // reward.
    if (!SoundManager::GetInstance()->CheckIfBGMIsPlaying(LOBBY_MUSIC)) SoundManager::PlayBGM(LOBBY_MUSIC);
    if (ShowEventBanner()) return;
    if (!pending.notificationBars.empty()) return ShowNotificationBar(TakeFirst(pending.notificationBars));
    // Tutorial steps come last, when nothing else could be shown.
    CheckPendingTutorials();
}

void GameState_Lobby::ShowServerPopup(const RPCResponseExtraPopup& popup) {
    if (popup.IsLevelUp()) SoundManager::Play("WUMBLES UISFX006");
    LayerAlert& alert = GameMenuUIManager::Instance()->Alert(Extensions::GetLocalizedTitle(popup),
                                                             Extensions::GetLocalizedMessage(popup));
    if (popup.restart != 1) return HoldQueueUntilClosing(alert);
    // Does not use `HoldQueueUntilClosing`, because closing this alert must restart the game and
    // not bring up the next item.
    shownItem = &alert;
    alert.onClosing.Add({this, [this] {
                             shownItem = nullptr;
                             GameState_Init::RestartGame();
                         }});
}

bool GameState_Lobby::ShowEventBanner() {
    auto& events = Shared<Pending>().gameEvents;
    // Until the tutorial is completed, events stay in their queue and the check moves on to the
    // bars.
    if (events.empty() || StoredOrEmpty<Status>(StoreKey::STATUS)->tutorialCompleted != 1) return false;
    shownItem = GameMenuUIManager::Instance()->CheckPopupBannerOnEvent(TakeFirst(events));
    if (shownItem) shownItem->onDespawn.Add({this, &GameState_Lobby::OnItemGone});
    // An event without a banner is used up all the same. The result is then false, and the caller
    // goes on to the next kind of item.
    return shownItem;
}

void GameState_Lobby::ShowNotificationBar(const NotificationBarData& data) {
    LayerNotificationBar& bar = GameMenuUIManager::Instance()->Notify(data.type, data.title, data.msg);
    shownItem = &bar;
    bar.onDespawn.Add({this, [this, &bar] {
                           shownItem = nullptr;
                           // The screen that it led to asks for the next item when it closes.
                           if (!bar.navigatedToOtherLayer) CheckPendingPopups();
                       }});
}

void GameState_Lobby::HoldQueueUntilClosing(UILayer& item) {
    shownItem = &item;
    // Hooked to the start of closing, whereas banners and bars are followed until they despawn.
    item.onClosing.Add({this, &GameState_Lobby::OnItemGone});
}

void GameState_Lobby::OnItemGone() {
    // Must be emptied before the check, which returns at once while an item is held.
    shownItem = nullptr;
    CheckPendingPopups();
}

}  // namespace glintrove
