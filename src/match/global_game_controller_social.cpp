/*
 * Loads the friends and the rankings for the menu. Each Load method asks the store for server
 * data, and an On method takes the answer. Friends need two rounds: OnFriends parks each person in
 * friendsAwaitingProfile under the key of the requested profile, and OnFriendProfile moves the
 * person to userFriendList once that profile arrives. Each profile or ranking taken over raises
 * socialDataChanged.
 */
#include "data/player/ranking_records.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "match/global_game_controller.h"
#include "server/account/player_account_manager.h"
#include "server/account/social_service.h"

namespace glintrove {
namespace {

constexpr std::array RANKING_TYPES{"score", "winner", "solve", "solve_rate", "average_solve_time"};

/// The model of a record that the server has confirmed; null for any other event.
template <class Model>
std::shared_ptr<Model> Confirmed(DataUpdateEvent event, const StoredRecord& record) {
    // NoUpdate counts as well, as a confirmation of the copy already stored.
    const bool isConfirmed = event == DataUpdateEvent::DataUpdated || event == DataUpdateEvent::NoUpdate;
    return isConfirmed && record ? record->GetModel<Model>() : nullptr;
}

UserFriend SelfAsFriend() {
    const auto bind = StoredOrEmpty<UserBind>(StoreKey::USER_BIND);
    const PlayerAccountManager& account = *PlayerAccountManager::GetInstance();
    UserFriend self;
    self.userId = account.PlayerID();
    self.picture = bind->picture;
    self.social = bind->social;
    self.google = bind->google;
    if (const SocialService* social = account.GetSocialService()) self.socialName = social->userName;
    return self;
}

}  // namespace

void GlobalGameController::LoadFriendData() {
    // Unless the bind record has social at 1, no request goes out and the present list stays.
    if (StoredOrEmpty<UserBind>(StoreKey::USER_BIND)->social != 1) return;
    StorageManager::GetInstance()->GetData(StoreKey::USER_FRIEND, DataActuality::Server,
                                           {this, &GlobalGameController::OnFriends});
}

void GlobalGameController::OnFriends(const std::string& /*key*/, DataUpdateEvent event, const StoredRecord& record) {
    const auto friends = Confirmed<UserFriends>(event, record);
    if (!friends) return;
    std::vector<UserFriend> everyone = friends->items;
    // The player passes through the same profile request as the friends and so ends up among them.
    everyone.push_back(SelfAsFriend());

    userFriendList.clear();
    // Dropping the old entries makes OnFriendProfile ignore a late answer for someone no longer in
    // the list.
    friendsAwaitingProfile.clear();
    StorageManager& store = *StorageManager::GetInstance();
    for (const UserFriend& person : everyone) {
        const std::string profileKey = StoreKey::UserInfo(person.userId);
        // Entered before the request, so that the answer finds its person however soon it comes.
        // The same id twice leaves one entry.
        friendsAwaitingProfile[profileKey] = person;
        store.GetData(profileKey, DataActuality::Server, {this, &GlobalGameController::OnFriendProfile});
        // Passes no callback: the statistics are requested for the store, not for this class.
        store.GetData(StoreKey::UserGameStat(person.userId), DataActuality::Server);
    }
}

void GlobalGameController::OnFriendProfile(const std::string& key, DataUpdateEvent event, const StoredRecord& record) {
    // Less strict than Confirmed: an event other than DataUpdating will do if it brings a profile.
    const auto profile = record && event != DataUpdateEvent::DataUpdating ? record->GetModel<UserInfo>() : nullptr;
    const auto person = friendsAwaitingProfile.find(key);
    if (!profile || person == friendsAwaitingProfile.end()) return;
    // The list therefore follows the order in which profiles arrive, not that of the friends
    // record.
    userFriendList.emplace_back(person->second, *profile);
    // Further events for this key now find no entry, so the person is not added twice.
    friendsAwaitingProfile.erase(person);
    socialDataChanged();
}

void GlobalGameController::LoadWeeklyGameRank() {
    StorageManager::GetInstance()->GetData(StoreKey::USER_GAME_RANK_WEEKLY, DataActuality::Server,
                                           {this, &GlobalGameController::OnWeeklyRank});
}

void GlobalGameController::OnWeeklyRank(const std::string& /*key*/, DataUpdateEvent event, const StoredRecord& record) {
    // An answer that is not confirmed leaves the last ranking in place.
    if (const auto ranking = Confirmed<UserGameRankWeeklys>(event, record)) {
        userGameRankWeekly = ranking;
        socialDataChanged();
    }
}

void GlobalGameController::LoadWorldGameRank() {
    for (const char* type : RANKING_TYPES) {
        StorageManager::GetInstance()->GetData(StoreKey::UserGameRank(type), DataActuality::Server,
                                               {this, &GlobalGameController::OnWorldRank});
    }
}

void GlobalGameController::OnWorldRank(const std::string& key, DataUpdateEvent event, const StoredRecord& record) {
    if (const auto ranking = Confirmed<UserGameRanks>(event, record)) {
        // The part after the first slash is the ranking type, such as solve_rate. Without a slash,
        // find returns npos, npos + 1 wraps to 0 and the whole key is used.
        userGameRankDict[key.substr(key.find('/') + 1)] = ranking;
        socialDataChanged();
    }
}

}  // namespace glintrove
