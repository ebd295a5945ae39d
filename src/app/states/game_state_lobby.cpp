/*
 * Collects announcements for the main menu and prepares the menu on each visit. Replies and status
 * changes feed the shared `Pending` queues, which outlast a single visit, so news from a match
 * waits there until the lobby can show it. `Entered` refreshes the data and then picks one path:
 * the unfinished tutorial, a reconnect, or the first visit's greeting. Signing out empties the
 * queues, so that one player's news does not reach the next.
 */
#include "app/states/game_state_lobby.h"

#include "app/menu/game_menu_ui_manager.h"
#include "app/menu/tv_controller.h"
#include "app/states/game_state_init.h"
#include "app/states/game_state_manager.h"
#include "core/list_extensions.h"
#include "core/preferences_helper.h"
#include "data/config/game_settings.h"
#include "data/player/progress_records.h"
#include "data/stored_items.h"
#include "data/tables/data_texts.h"
#include "data/tables/popup_texts.h"
#include "match/global_game_controller.h"
#include "match/net/data_transfer_controller.h"
#include "match/net/network_launcher.h"
#include "screens/rankings/channel_level_up_effect.h"
#include "server/account/player_account_manager.h"
#include "server/localization/localization_manager.h"
#include "server/rpc/rpc_manager.h"

namespace glintrove {
namespace {

constexpr const char* NEW_POWER_UPS = "NewPowerUps";

}  // namespace

// Shows nothing by itself; the event waits for the next `CheckPendingPopups`.
void GameState_Lobby::TriggerGameEvent(std::string eventName) {
    Shared<Pending>().gameEvents.push_back(std::move(eventName));
}

void GameState_Lobby::AddPendingRewardPopups(const Reward& reward) {
    Shared<Pending>().rewards.push_back(reward);
}

void GameState_Lobby::ShowPendingPopups() {
    if (auto* lobby = Running()) lobby->CheckPendingPopups();
}

void GameState_Lobby::AddPendingTutorials() {
    if (auto* lobby = Running()) lobby->AddPendingTutorial();
}

GameState_Lobby* GameState_Lobby::Running() {
    const GameStateManager* states = GameStateManager::Existing();
    // Gives null when another state is on top or the menu does not exist, so callers may ask at
    // any time.
    return states && GameMenuUIManager::Instance() ? dynamic_cast<GameState_Lobby*>(states->Peek()) : nullptr;
}

void GameState_Lobby::Awake() {
    // These listeners are added once and stay while the lobby is away, which is how announcements
    // made during a match get into the queues.
    RPCManager::GetInstance()->ListenToRPCResponse({this, &GameState_Lobby::OnAllRPCResponse});
    PlayerAccountManager::GetInstance()->loginServiceStatusChanged.Add({this, &GameState_Lobby::OnLoginStatusChanged});
}

void GameState_Lobby::Entered() {
    GameState::Entered();
    GameMenuUIManager& menu = *GameMenuUIManager::Instance();
    const auto status = StoredOrEmpty<Status>(StoreKey::STATUS);
    // An existing status is kept, as it is the level last seen here. Had it been replaced on
    // entry, a level gained since then would pass without its event.
    if (!playerStatus) playerStatus = status;
    // A restart drops every store listener.
    StorageManager::GetInstance()->ListenDataWithNotificationHandler(StoreKey::STATUS,
                                                                     {this, &GameState_Lobby::OnStatus});

    AddUnclaimedNotifications();
    ResetTutorials();
    RefreshMenuData();

    if (status->tutorialCompleted != 1) {
        // A player still in the tutorial is not sent back into a match, so the mark of a broken
        // connection is removed.
        NetworkLauncher::RemoveDcKey();
        CheckPendingPopups();
    } else if (NetworkLauncher::CheckIfDisconnected()) {
        // Queued items are not shown on this path; the reconnect screen has the player's
        // attention.
        menu.ShowReconnectScreen(true);
        NetworkLauncher::GetInstance()->ConnectToNet();
    } else if (std::exchange(firstTimeJoin, false)) {
        // Checked before the launch event is queued, because event banners rank above notification
        // bars. A waiting bar is thus shown first, and the second check then finds it on screen
        // and leaves the event in its queue.
        CheckPendingPopups();
        TriggerGameEvent("game_launch");
        CheckPendingPopups();
    }
    menu.UpdatePackageBanners();
    // Undoes the pause made on leaving. By now the status listener is in place to hear what
    // follows.
    StorageManager::GetInstance()->ResumeNotifications();

    GlobalGameController& game = *GlobalGameController::GetInstance();
    // Tutorial steps go first. While any are waiting the flag stays set, and the stage selection
    // opens on a later visit.
    if (game.wasInSoloMode && pendingTutorialStep.empty()) {
        menu.ShowSoloStageSelection();
        game.wasInSoloMode = false;
    }
}

void GameState_Lobby::Leaving() {
    StorageManager::GetInstance()->PauseNotifications();
    GameState::Leaving();
}

void GameState_Lobby::RefreshMenuData() {
    StorageManager::GetInstance()->GetData(StoreKey::UserInfo(PlayerAccountManager::GetInstance()->PlayerID()),
                                           DataActuality::Server);
    GlobalGameController& game = *GlobalGameController::GetInstance();
    game.LoadFriendData();
    game.LoadWeeklyGameRank();
    game.LoadWorldGameRank();
    GameSettings::GetInstance()->UpdateDataLevels();
    // Clears away what the last match left of its players, together with the call after it.
    DataTransferController::RemoveAllCtr();
    game.RemoveAllUsers();
    LocalizationManager::GetInstance()->UpdateAllLocalizationUI();
    GameMenuUIManager::Instance()->tv->LoadImages();
    GameMenuUIManager::Instance()->channelEffect->PlayIfChannelChanged();
}

void GameState_Lobby::AddUnclaimedNotifications() {
    const auto add = [](NotificationBarType type, const char* titleKey, const char* messageKey) {
        const NotificationBarData bar{type, DataTexts::GetTextForKey(titleKey), DataTexts::GetTextForKey(messageKey)};
        auto& bars = Shared<Pending>().notificationBars;
        // This runs on every visit, so a bar still waiting from an earlier one must not be queued
        // again.
        if (!Contains(bars, bar)) bars.push_back(bar);
    };
    if (StoredOrEmpty<UserMissons>(StoreKey::USER_MISSION)->HasUnclaimed()) {
        add(NotificationBarType::Mission, "daily_missions", "daily_missions_unclaimed");
    }
    if (StoredOrEmpty<UserAchievements>(StoreKey::USER_ACHIEVEMENT)->HasUnclaimed()) {
        add(NotificationBarType::Achievement, "achievements", "daily_achievements_unclaimed");
    }
}

void GameState_Lobby::OnAllRPCResponse(const RPCResponse& response) {
    auto& pending = Shared<Pending>();
    for (const RPCResponseExtraPopup& popup : response.extra.popup) {
        if (popup.IsMaintenance()) continue;  // The boot state's listener has shown it.
        pending.popups.push_back(popup);
        // A level-up is announced twice: as the pop-up queued above and as a bar that comes up
        // later.
        if (popup.IsLevelUp()) {
            pending.notificationBars.push_back({NotificationBarType::PlayerInfo, Extensions::GetLocalizedTitle(popup),
                                                Extensions::GetLocalizedMessage(popup)});
        }
    }
    for (const std::string& id : response.extra.characterUnlock) pending.newCharacters.push_back(id);
    for (const std::string& id : response.extra.powerUpUnlock) {
        pending.newPowerUps.push_back(id);
        // The queue is gone when the game closes, while this list stays in the preferences; each
        // id is entered there once.
        if (!PreferencesHelper::IsStringPreferencesContainsElement(id, NEW_POWER_UPS)) {
            PreferencesHelper::AddElementToStringPreferences(id, NEW_POWER_UPS);
        }
    }
}

void GameState_Lobby::OnStatus(const std::string&, DataUpdateEvent event, const StoredRecord& record) {
    // The record is touched only for `DataUpdated`; any other event ends here without a model.
    const auto status = event == DataUpdateEvent::DataUpdated ? record->GetModel<Status>() : nullptr;
    if (!status) return;
    // From level 4 to 5 the event is queued; an equal level, or no earlier status to compare with,
    // queues nothing.
    if (playerStatus && playerStatus->level < status->level) TriggerGameEvent("after_level_up");
    // The language on the server wins over the one in use and becomes the stored default for the
    // next start.
    if (status->language != DataTexts::CurrentLanguage()) {
        DataTexts::SetCurrentLanguage(status->language);
        GameState_Init::SaveLanguageAsDefault();
    }
    // Replaced after the comparison above, which needs the old level.
    playerStatus = status;
    if (auto* menu = GameMenuUIManager::Instance()) menu->UpdatePackageBanners();
}

void GameState_Lobby::OnLoginStatusChanged() {
    if (PlayerAccountManager::GetInstance()->IsLoggedIn()) return;
    // Everything queued belonged to the player who has just signed out, as do the status and the
    // match marks cleared below.
    Shared<Pending>() = {};
    playerStatus.reset();
    GlobalGameController::GetInstance()->wasInSoloMode = false;
    NetworkLauncher::RemoveDcKey();
}

}  // namespace glintrove
