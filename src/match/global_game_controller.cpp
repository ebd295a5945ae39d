/*
 * Keeps the local player in step with stored records and holds the seats and start values of a
 * match. Activate asks the store for two records, and their callbacks copy what arrives into the
 * current user and raise playerStatusChanged. The seat counts are worked out from allUsers at each
 * call, whereas AIPlayerIdList is a separate list that ListComputerSeats has to refresh after the
 * seats change.
 */
#include "match/global_game_controller.h"

#include "data/player/progress_records.h"
#include "data/player/status.h"
#include "data/player/user_collections.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "data/tables/data_characters.h"
#include "engine/scene/time.h"
#include "server/account/player_account_manager.h"

namespace glintrove {
namespace {

constexpr int32_t MAX_COLLECTION_LEVEL = 4;

}  // namespace

void GlobalGameController::Activate() {
    // Comes first because both callbacks below write into the current user.
    User::LoadCurrentUser();
    StorageManager& store = *StorageManager::GetInstance();
    store.GetData(StoreKey::STATUS, DataActuality::LocalOnly, {this, &GlobalGameController::UpdatePlayerStatus});
    store.GetData(StoreKey::USER_CHANNEL, DataActuality::LocalOnly, {this, &GlobalGameController::OnChannel});
}

void GlobalGameController::Update() {
    timeCount += Time::Delta();
    if (timeCount <= 1) return;
    // Keeps the remainder, so 1.02 leaves 0.02. After one frame of 3.5 seconds the ticks come one
    // per frame, as the count falls to about 2.5, 1.5 and 0.5.
    timeCount -= 1;
    staminaTick();
}

void GlobalGameController::UpdatePlayerStatus() {
    const auto status = Stored<Status>(StoreKey::STATUS);
    if (!status) return;
    CurrentUser()->UpdateFromStatus(status);
    playerStatusChanged();
}

void GlobalGameController::OnChannel(const std::string& /*key*/, DataUpdateEvent /*event*/,
                                     const StoredRecord& record) {
    const auto standing = record ? record->GetModel<UserChannel>() : nullptr;
    if (!standing) return;
    CurrentUser()->UpdateFromChannel(*standing);
    playerStatusChanged();
}

int32_t GlobalGameController::GetCollectionSkillLevel(std::string_view group) {
    // Starts at the cap and sinks to the lowest level found: characters at 3, 4 and 6 give 3,
    // while 5 and 6 give 4.
    int32_t level = MAX_COLLECTION_LEVEL;
    const auto characters = StoredOrEmpty<DataCharacters>(StoreKey::CHARACTER);
    for (const DataCharacter& character : characters->items) {
        if (character.group == group) level = std::min(level, UserCharacters::LevelOf(character.id));
    }
    return level;
}

void GlobalGameController::SetGameType(GameType type) {
    gameType = type;
    // IsSolo reads gameType, so the type has to be stored first.
    UserCount = IsSolo() ? 1 : 2;
}

void GlobalGameController::Reset() {
    AIPlayerIdList.clear();
    RemoveAllUsers();
    isWinner = false;
    isEndGame = false;
}

int GlobalGameController::GetReadyUserCount() const {
    // A user without an id fills a seat but does not count as ready.
    return static_cast<int>(
        std::ranges::count_if(allUsers, [](const auto& user) { return user && !user->id.empty(); }));
}

int GlobalGameController::GetAICount() const {
    return static_cast<int>(std::ranges::count_if(allUsers, [](const auto& user) { return user && user->IsAI(); }));
}

void GlobalGameController::ListComputerSeats() {
    AIPlayerIdList.clear();
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (allUsers[seat] && allUsers[seat]->IsAI()) AIPlayerIdList.push_back(seat);
    }
}

void GlobalGameController::StoreStartGameUserLevelAndExp() {
    // Copied, because the store's callbacks can change the current user later.
    StartGameUserLevel = CurrentUser()->level;
    StartGameUserExp = CurrentUser()->exp;
    userMaxScore =
        StoredOrEmpty<UserGameStat>(StoreKey::UserGameStat(PlayerAccountManager::GetInstance()->PlayerID()))->maxScore;
}

}  // namespace glintrove
