#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/rpc/rpc_manager.h"

namespace glintrove {

struct GameEndUserGameInfo;
struct GameEventInfo;
struct GameStartUserGameInfo;

/// The game server's API, one operation for each method. A callback runs exactly once, unless its owner is gone:
/// with the reply, after its data items are stored, or with `RPCResponse::NoAnswer()`.
class RPCRequestHelper : public IRPCRequestHelper {
public:
    /// What each call reads at the moment it is sent.
    struct Session {
        std::string rpcBase = ConfiguredBase();
        int64_t userID = 0;
        std::string userToken;
        /// The version of the server's tables that the game runs on; 0 before the first reply.
        int32_t dataVersion = 0;
    };
    using KeysWithHashes = std::vector<std::pair<std::string, std::string>>;

    static Session& State();
    static std::string ConfiguredBase();
    static std::string GetDeviceID();

    /// Stamps the common members on the request and sends it.
    static void SendRPCWithRequest(const std::string& method, RPCBase& request, RPCCallback callback = {});

    /// A key of which the device holds no copy goes with an empty hash.
    static void GetData(const std::string& key, const std::string& hash, RPCCallback callback = {});
    static void GetData(const KeysWithHashes& items, RPCCallback callback = {});
    void RefreshData(const std::string& key, const std::string& hash, RPCCallback callback) override;

    // Account.
    static void UserRegister(const std::string& name, const std::string& gender, const std::string& language,
                             RPCCallback callback = {});
    /// Finds the account of a transfer code or of a social sign-in; the other arguments are empty.
    static void UserLogin(const std::string& userTransferCode, const std::string& facebookId,
                          const std::string& facebookToken, const std::string& googleIdToken,
                          RPCCallback callback = {});
    static void UserBind(const std::string& facebookId, const std::string& facebookToken,
                         const std::string& googleIdToken, const std::vector<std::string>& requestIdList,
                         RPCCallback callback = {});
    static void UserGenerateTransferCode(RPCCallback callback = {});
    static void UserInvite(const std::string& facebookId, const std::string& requestId,
                           const std::vector<std::string>& toSnIds, RPCCallback callback = {});
    static void UserUpdateSocialNetworkToken(const std::string& facebookId, const std::string& facebookToken,
                                             const std::string& googleIdToken, RPCCallback callback = {});

    // The player's choices.
    static void UserUpdateLanguage(const std::string& language, RPCCallback callback = {});
    static void UserUpdateName(const std::string& name, RPCCallback callback = {});
    static void UserUpdateCharacter(const std::string& characterId, RPCCallback callback = {});
    /// The equipped skills in slot order, without the empty slots.
    static void UserUpdateSkillList(const std::vector<std::string>& skillIdList, RPCCallback callback = {});
    static void UserUpdateNotificationToken(const std::string& notificationToken, RPCCallback callback = {});
    /// `step` is the whole mask of finished steps.
    static void UserUpdateTutorialStep(int64_t step, int64_t completed, RPCCallback callback = {});

    // Matches.
    /// A ticket for the next connection to the room service, which it proves the account to.
    static void RoomTicket(RPCCallback callback = {});
    /// "single" with a stage, or "normal" without; one entry for each human player.
    static void GameStart(const std::string& type, const std::string& stageId,
                          const std::vector<GameStartUserGameInfo>& userGameInfo, RPCCallback callback = {});
    /// Paid with gems unless `free` is 1 or a video's transaction is named.
    static void GameContinue(int64_t userGameId, int64_t free,
                             const std::optional<std::string>& advertisementTransactionId, RPCCallback callback = {});
    static void GameEnd(int64_t userGameId, const std::vector<GameEndUserGameInfo>& userGameInfo,
                        const std::vector<GameEventInfo>& eventList, int64_t win, double remainTime,
                        RPCCallback callback = {});
    static void GameReward(int64_t userGameId, RPCCallback callback = {});
    static void GameRankWeeklyReward(RPCCallback callback = {});
    /// Here alone the match's id travels as text.
    static void GameAdvertisementReward(const std::string& userGameId, const std::string& advertisementTransactionId,
                                        RPCCallback callback = {});

    // Characters and skills.
    static void CharacterUpgrade(const std::string& characterId, RPCCallback callback = {});
    /// Sells the surplus shards.
    static void CharacterShardTransfer(RPCCallback callback = {});
    static void SkillUpgrade(const std::string& skillId, RPCCallback callback = {});
    static void SkillShardTransfer(RPCCallback callback = {});

    // Chests and purchases.
    static void ChestOpen(const std::string& chestKey, const std::optional<std::string>& advertisementTransactionId,
                          RPCCallback callback = {});
    static void ChestRefill(const std::string& chestKey, RPCCallback callback = {});
    static void Trade(const std::string& tradeProductKey, RPCCallback callback = {});
    static void IAPVerify(const std::string& iapProductKey, const std::string& receipt, const std::string& signature,
                          RPCCallback callback = {});

    // Rewarded videos.
    static void AdvertisementStartVideo(const std::string& advertisementKey, const std::string& channel,
                                        const std::string& advertisementToken, RPCCallback callback = {});
    static void AdvertisementStopVideo(const std::string& advertisementTransactionId, int64_t completed,
                                       RPCCallback callback = {});

    // Claims.
    static void AchievementClaim(const std::vector<std::string>& achievementIdList, RPCCallback callback = {});
    static void MissionClaim(const std::vector<std::string>& missionIdList, RPCCallback callback = {});
    static void InvitationClaim(RPCCallback callback = {});
};

}  // namespace glintrove
