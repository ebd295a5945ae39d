#pragma once

#include "data/match/match_records.h"
#include "server/rpc/rpc_base.h"

namespace glintrove {

/// Asks for the current copies of store keys.
struct RPCDataRequest : RPCBase {
    /// Each key with the hash of the copy that the device holds. A repeated key keeps its first place and its last
    /// hash.
    std::vector<std::pair<std::string, std::string>> items;

    std::string Serialize() const override;
};

struct RPCUserRegister : RPCBase {
    std::string name;
    std::string gender;
    std::string language;

    MemberList OwnMembers() override;
};

struct RPCUserLogin : RPCBase {
    std::string userTransferCode;
    std::string facebookId;
    std::string facebookToken;
    std::string googleIdToken;

    MemberList OwnMembers() override;
};

struct RPCUserBind : RPCBase {
    std::string facebookId;
    std::string facebookToken;
    std::string googleIdToken;
    std::vector<std::string> requestIdList;

    MemberList OwnMembers() override;
};

struct RPCUserGenerateTransferCode : RPCBase {};
struct RPCRoomTicket : RPCBase {};

struct RPCUserInvite : RPCBase {
    std::string facebookId;
    std::string requestId;
    std::vector<std::string> toSnIds;

    MemberList OwnMembers() override;
};

struct RPCUserUpdateSocialNetworkToken : RPCBase {
    std::string facebookId;
    std::string facebookToken;
    std::string googleIdToken;

    MemberList OwnMembers() override;
};

struct RPCUserUpdateLanguage : RPCBase {
    std::string language;

    MemberList OwnMembers() override;
};

struct RPCUserUpdateName : RPCBase {
    std::string name;

    MemberList OwnMembers() override;
};

struct RPCUserUpdateCharacter : RPCBase {
    std::string characterId;

    MemberList OwnMembers() override;
};

struct RPCUserUpdateSkillList : RPCBase {
    std::vector<std::string> skillIdList;

    MemberList OwnMembers() override;
};

struct RPCUserUpdateNotificationToken : RPCBase {
    std::string notificationToken;

    MemberList OwnMembers() override;
};

struct RPCUserUpdateTutorialStep : RPCBase {
    int64_t step = 0;
    int64_t completed = 0;

    MemberList OwnMembers() override;
};

struct RPCGameStart : RPCBase {
    std::string type;
    std::string stageId;
    std::vector<GameStartUserGameInfo> userGameInfo;

    MemberList OwnMembers() override;
};

struct RPCGameContinue : RPCBase {
    int64_t userGameId = 0;
    int64_t free = 0;
    std::optional<std::string> advertisementTransactionId;

    MemberList OwnMembers() override;
};

struct RPCGameEnd : RPCBase {
    int64_t userGameId = 0;
    std::vector<GameEndUserGameInfo> userGameInfo;
    std::vector<GameEventInfo> eventList;
    int64_t win = 0;
    double remainTime = 0;

    MemberList OwnMembers() override;
};

struct RPCGameReward : RPCBase {
    int64_t userGameId = 0;

    MemberList OwnMembers() override;
};

struct RPCGameRankWeeklyReward : RPCBase {};

struct RPCGameAdvertisementReward : RPCBase {
    std::string userGameId;
    std::string advertisementTransactionId;

    MemberList OwnMembers() override;
};

struct RPCCharacterUpgrade : RPCBase {
    std::string characterId;

    MemberList OwnMembers() override;
};

struct RPCCharacterShardTransfer : RPCBase {};

struct RPCSkillUpgrade : RPCBase {
    std::string skillId;

    MemberList OwnMembers() override;
};

struct RPCSkillShardTransfer : RPCBase {};

struct RPCChestOpen : RPCBase {
    std::string chestKey;
    std::optional<std::string> advertisementTransactionId;

    MemberList OwnMembers() override;
};

struct RPCChestRefill : RPCBase {
    std::string chestKey;

    MemberList OwnMembers() override;
};

struct RPCTrade : RPCBase {
    std::string tradeProductKey;

    MemberList OwnMembers() override;
};

struct RPCIAPVerify : RPCBase {
    std::string iapProductKey;
    std::string receipt;
    std::string signature;

    MemberList OwnMembers() override;
};

struct RPCAdvertisementStartVideo : RPCBase {
    std::string advertisementKey;
    std::string channel;
    std::string advertisementToken;

    MemberList OwnMembers() override;
};

struct RPCAdvertisementStopVideo : RPCBase {
    std::string advertisementTransactionId;
    int64_t completed = 0;

    MemberList OwnMembers() override;
};

struct RPCAchievementClaim : RPCBase {
    std::vector<std::string> achievementIdList;

    MemberList OwnMembers() override;
};

struct RPCMissionClaim : RPCBase {
    std::vector<std::string> missionIdList;

    MemberList OwnMembers() override;
};

struct RPCInvitationClaim : RPCBase {};

}  // namespace glintrove
