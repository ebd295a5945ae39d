/*
 * Runs the mission and achievement screens. Awake connects a data source to the table, and each
 * spawn requests the data with Refresh as its handler, so the lists are rebuilt from the store. A
 * claim goes to the server behind a blocked menu and leads to a sound and the pending popups when
 * it succeeds. The mission screen also counts down to the daily reset.
 */
#include "screens/goals/goal_screens.h"

#include "app/menu/game_menu_ui_manager.h"
#include "app/states/game_state_lobby.h"
#include "core/date_time_helper.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "data/tables/data_texts.h"
#include "engine/widgets/label.h"
#include "screens/menu_calls.h"
#include "server/api/rpc_request_helper.h"
#include "server/sound/sound_manager.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

constexpr int64_t GAME_DAY_OFFSET = 8 * SECONDS_PER_HOUR;

// Claimed missions are dropped here, so a claimed one disappears at the next reload. Achievements
// stay in their list after the claim.
std::vector<QuestNode::ItemPtr> UnclaimedMissions() {
    const auto missions = StoredOrEmpty<UserMissons>(StoreKey::USER_MISSION);
    auto items = ShareItems(missions, missions->items);
    std::erase_if(items, [](const auto& mission) { return mission->claimed != 0; });
    return items;
}

std::vector<AchievementNode::ItemPtr> Achievements() {
    const auto achievements = StoredOrEmpty<UserAchievements>(StoreKey::USER_ACHIEVEMENT);
    return ShareItems(achievements, achievements->items);
}

void OnClaimed() {
    SoundManager::Play("Gem Increase");
    GameState_Lobby::ShowPendingPopups();
}

}  // namespace

int64_t LayerQuest::GetNextQuestResetTime(int64_t now) {
    // Shifts into UTC+8, rounds up to the next whole day and shifts back. For 0 that is (28800 /
    // 86400 + 1) * 86400 - 28800 = 57600, which is 16:00 UTC. At exactly 57600 it gives 144000, a
    // day later, so the result is always after `now`.
    return ((now + GAME_DAY_OFFSET) / SECONDS_PER_DAY + 1) * SECONDS_PER_DAY - GAME_DAY_OFFSET;
}

void LayerQuest::Awake() {
    dataSource = &GetObject().Add<SimpleTableViewDataSource<QuestNode>>();
    dataSource->Setup(*tableView, {.getItems = UnclaimedMissions, .onItemTapped = {this, &LayerQuest::Claim}});
}

void LayerQuest::OnSpawned() {
    UILayer::OnSpawned();
    StartRoutine(CountDown());
    GetDataWithNotificationHandler(StoreKey::USER_MISSION, DataActuality::FiveMinutes, {this, &LayerQuest::Refresh});
}

void LayerQuest::OnPromptQuestReset() {
    GameMenuUIManager::Instance()->spawnerLayerPromptQuestReset->SpawnNode();
}

Routine LayerQuest::CountDown() {
    // Fixed before the loop. Computed anew in each frame, it would jump to the following day at
    // the reset and the countdown would never reach 0.
    const int64_t resetTime = GetNextQuestResetTime(DateTimeHelper::GetCurrentTimeStamp());
    for (int64_t left = 1; left > 0;) {
        // Taken from the clock each frame and not counted down, so slow frames cause no drift.
        left = std::max<int64_t>(0, resetTime - DateTimeHelper::GetCurrentTimeStamp());
        resetText->text =
            DataTexts::Format("quest_reset", DateTimeHelper::GetDateTimeStringWithFormat(left, "HH:mm:ss"));
        co_await NextFrame();
    }
    // Asks the server directly, as missions stored before the reset are out of date.
    StorageManager::GetInstance()->GetData(StoreKey::USER_MISSION, DataActuality::Server);
}

void LayerQuest::Refresh() {
    dataSource->ReloadData();
    allDoneText->SetActive(dataSource->ItemList().empty());
}

void LayerQuest::Claim(QuestNode& cell) {
    // The cell isn't changed here; the list follows from Refresh.
    RPCRequestHelper::MissionClaim({cell.Item()->missionId}, BlockUntilReply({this, [] { OnClaimed(); }}));
}

void LayerAchievement::Awake() {
    dataSource = &GetObject().Add<SimpleTableViewDataSource<AchievementNode>>();
    dataSource->Setup(*tableView, {.getItems = Achievements, .onItemTapped = {this, &LayerAchievement::Claim}});
}

void LayerAchievement::OnSpawned() {
    UILayer::OnSpawned();
    GetDataWithNotificationHandler(StoreKey::USER_ACHIEVEMENT, DataActuality::FiveMinutes,
                                   {this, &LayerAchievement::Refresh});
}

void LayerAchievement::Claim(AchievementNode& cell) {
    RPCRequestHelper::AchievementClaim({cell.Item()->achievementId}, BlockUntilReply({this, [] { OnClaimed(); }}));
}

}  // namespace glintrove
