#pragma once

#include "backend/api/call.h"

namespace glintrove::backend {

// The server's methods. Each reads its call's arguments, applies the rules and fills in the reply.

void DataGet(Call& call);

void UserRegister(Call& call);
void UserLogin(Call& call);
void UserBind(Call& call);
void UserGenerateTransferCode(Call& call);
void UserInvite(Call& call);
void UserUpdateSocialNetworkToken(Call& call);
void UserUpdateLanguage(Call& call);
void UserUpdateName(Call& call);
void UserUpdateCharacter(Call& call);
void UserUpdateSkillList(Call& call);
void UserUpdateNotificationToken(Call& call);
void UserUpdateTutorialStep(Call& call);

void GameStart(Call& call);
void GameContinue(Call& call);
void GameEnd(Call& call);
void GameReward(Call& call);
void GameAdvertisementReward(Call& call);
/// A ticket for the caller's next connection to the room service.
void RoomTicket(Call& call);

void CharacterUpgrade(Call& call);
void CharacterShardTransfer(Call& call);
void SkillUpgrade(Call& call);
void SkillShardTransfer(Call& call);

void ChestOpen(Call& call);
void ChestRefill(Call& call);
void Trade(Call& call);
void IAPVerify(Call& call);

void AdvertisementStartVideo(Call& call);
void AdvertisementStopVideo(Call& call);

void AchievementClaim(Call& call);
void MissionClaim(Call& call);
void InvitationClaim(Call& call);
void GameRankWeeklyReward(Call& call);

/// Uses up the watched video that the call names, which must be the caller's and of this placement.
/// False when the call names none.
bool SpendVideo(Call& call, std::string_view placement);

/// The record "user_friend".
Json FriendsRecord(Database& database, const Account& account);

}  // namespace glintrove::backend
