#pragma once

#include "core/singleton.h"
#include "data/player/friend_data.h"
#include "data/player/user.h"
#include "match/rules/seats.h"
#include "server/storage/storage_manager.h"

namespace glintrove {

struct DataStage;
struct Settings;
struct UserGameRanks;
struct UserGameRankWeeklys;

/// What has to survive the passage between the menu and the match: the kind of game, the seats and the result. It also
/// keeps the local player in step with the store, and holds the friends and rankings for the menu.
class GlobalGameController final : public Singleton<GlobalGameController> {
public:
    enum class GameType { OneOnOne, Solo };

    /// The colour of each screen slot's marks.
    static constexpr PerSeat<Color> PLAYER_COLOR{Color::Hex(0x426AFF), Color::Hex(0xFF4747), Color::Hex(0xFF9900),
                                                 Color::Hex(0x2BFF50)};

    // The player

    /// The server's tuning, set by the start-up.
    std::shared_ptr<const Settings> GameSettings;
    /// The menu's header should redraw.
    Event<> playerStatusChanged;
    /// Once a second.
    Event<> staminaTick;

    /// Loads the local player and follows the store from now on. Call it after every start-up.
    void Activate();
    static std::shared_ptr<User> CurrentUser() { return User::Current(); }
    /// Copies the stored profile into the local player, also while the store holds its notifications back.
    void UpdatePlayerStatus();
    /// The highest level from 1 to 4 that every character of the group has reached; 0 while one is missing.
    static int32_t GetCollectionSkillLevel(std::string_view group);

    // The coming or running match

    GameType gameType = GameType::OneOnOne;
    /// How many seats take part. `SetGameType` sets it.
    int UserCount = 2;
    std::shared_ptr<const DataStage> selectedStage;
    /// The server's id of the match; 0 once its reward is collected.
    int64_t currentGameID = 0;
    /// The seats of computer opponents and placeholders.
    std::vector<int> AIPlayerIdList;
    /// The last match was a solo stage; the lobby then reopens the map and clears this.
    bool wasInSoloMode = false;

    void SetGameType(GameType type);
    bool IsSolo() const { return gameType == GameType::Solo; }
    /// Forgets the seats and the outcome of the last match.
    void Reset();

    const PerSeat<std::shared_ptr<User>>& GetAllUsers() const { return allUsers; }
    /// Null for an empty seat, and for a number that is no seat.
    std::shared_ptr<User> GetUser(int seat) const { return IsSeat(seat) ? allUsers[seat] : nullptr; }
    bool HasUser(int seat) const { return GetUser(seat) != nullptr; }
    void SetUser(int seat, std::shared_ptr<User> user) { allUsers.at(seat) = std::move(user); }
    void RemoveAllUsers() { allUsers = {}; }
    /// The seats that hold a user with an id.
    int GetReadyUserCount() const;
    int GetAICount() const;
    /// Makes `AIPlayerIdList` agree with the seats.
    void ListComputerSeats();

    // Its result

    int64_t StartGameUserLevel = 0;
    int64_t StartGameUserExp = 0;
    /// The player's best score before this match.
    int64_t userMaxScore = 0;
    PerSeat<int32_t> playerScoreList{};
    /// What skills add to each seat's score on the result screen. No skill grants such a bonus yet.
    PerSeat<int32_t> playerUseSkillScoreList{};
    PerSeat<int32_t> playerPlace{};
    /// A bit for each star of the finished stage.
    int32_t starCompleted = 0;
    bool isWinner = false;
    /// The match is over and its result screen not yet shown.
    bool isEndGame = false;

    void StoreStartGameUserLevelAndExp();

    // For the menu

    /// The player and the friends, as their profiles arrive.
    std::vector<FriendData> userFriendList;
    /// Null until loaded.
    std::shared_ptr<const UserGameRankWeeklys> userGameRankWeekly;
    /// By ranking type.
    std::map<std::string, std::shared_ptr<const UserGameRanks>> userGameRankDict;
    /// One of the three above has changed.
    Event<> socialDataChanged;

    void LoadFriendData();
    void LoadWeeklyGameRank();
    void LoadWorldGameRank();

    void Update() override;

private:
    void OnChannel(const std::string& key, DataUpdateEvent event, const StoredRecord& record);
    void OnFriends(const std::string& key, DataUpdateEvent event, const StoredRecord& record);
    void OnFriendProfile(const std::string& key, DataUpdateEvent event, const StoredRecord& record);
    void OnWeeklyRank(const std::string& key, DataUpdateEvent event, const StoredRecord& record);
    void OnWorldRank(const std::string& key, DataUpdateEvent event, const StoredRecord& record);

    PerSeat<std::shared_ptr<User>> allUsers;
    float timeCount = 0;
    /// By the store key of the profile that each waits for.
    std::map<std::string, UserFriend> friendsAwaitingProfile;
};

}  // namespace glintrove
