#include "backend/api/methods/methods.h"
#include "platform/digest.h"
#include "platform/drawn_characters.h"
#include "platform/utf8.h"

namespace glintrove::backend {
namespace {

constexpr size_t SKILL_SLOTS = 3;

std::string CheckedName(const Call& call) {
    std::string name = call.arguments.Text("name");
    Require(!Utf8::HidesCharacter(name), NAME_HIDES_CHARACTER);
    // Labels read angle brackets as mark-up, and a name is shown to other players.
    Require(name.find_first_of("<>") == std::string::npos, NAME_ANGLE_BRACKETS);
    Require(Utf8::ShowsSomething(name), NAME_SHOWS_NOTHING);
    // A character that no face of the game draws would show as a question mark, or as nothing, to everyone.
    Require(DrawnCharacters::Shipped().DrawsAll(name), NAME_HIDES_CHARACTER);
    Require(name.size() <= Utf8::MAX_NAME_BYTES &&
                DrawnCharacters::Shipped().Count(name) <= static_cast<size_t>(call.tables.tuning.nameLengthMax),
            NAME_TOO_LONG);
    Require(!Utf8::CarriesTooManyMarks(name), NAME_TOO_MANY_MARKS);
    Require(!DrawnCharacters::Shipped().DrawsTooWide(name), NAME_TOO_WIDE);
    return name;
}

std::string CheckedLanguage(const Call& call) {
    std::string language = call.arguments.Text("language");
    Require(std::ranges::count(call.tables.tuning.languages, language) > 0, NOT_FOUND);
    return language;
}

std::string SocialTokenHash(const Call& call) {
    const std::string token = call.arguments.Text("facebook_token");
    Require(!token.empty(), BAD_REQUEST);
    return Sha256Hex(token);
}

void RequireOwnSocialId(Call& call) {
    const std::string& socialId = call.Caller().account.socialId;
    Require(!socialId.empty() && socialId == call.arguments.Text("facebook_id"), SOCIAL_ACCOUNT_UNKNOWN);
}

void SignIn(Call& call, int64_t accountId) {
    call.response = {{"user_id", accountId}, {"user_token", call.database.IssueToken(accountId)}};
}

}  // namespace

void UserRegister(Call& call) {
    Player player = Player::New(call.database.NewAccountId(), call.tables, call.now);
    player.account.name = CheckedName(call);
    player.account.language = CheckedLanguage(call);
    player.account.gender = call.arguments.Text("gender") == "male" ? "male" : "female";
    call.database.SaveAccount(player.account);
    SignIn(call, player.account.id);
}

void UserLogin(Call& call) {
    const std::string socialId = call.arguments.Text("facebook_id");
    if (socialId.empty()) {
        const auto id =
            call.database.RedeemTransferCode(call.arguments.Text("user_transfer_code"), static_cast<int64_t>(call.now));
        Require(id.has_value(), BAD_TRANSFER_CODE);
        SignIn(call, *id);
    } else {
        const auto id = call.database.AccountOfSocialId(socialId);
        Require(id && SecretsEqual(call.database.LoadAccount(*id).value().socialTokenHash, SocialTokenHash(call)),
                SOCIAL_ACCOUNT_UNKNOWN);
        SignIn(call, *id);
    }
}

void UserBind(Call& call) {
    Player& player = call.Caller();
    Account& account = player.account;
    const std::string socialId = call.arguments.Text("facebook_id");
    Require(!socialId.empty(), BAD_REQUEST);
    Require(call.database.AccountOfSocialId(socialId).value_or(account.id) == account.id, SOCIAL_ACCOUNT_TAKEN);
    Require(account.socialId.empty() || account.socialId == socialId, SOCIAL_ACCOUNT_TAKEN);

    const Reward reward = account.socialId.empty() ? call.tables.tuning.bindReward : Reward{};
    account.socialId = socialId;
    account.socialTokenHash = SocialTokenHash(call);
    player.Grant(reward);
    call.response["reward"] = reward;
    call.Send("user_friend", DataItem(FriendsRecord(call.database, account)));
}

void UserGenerateTransferCode(Call& call) {
    const int64_t expiry = static_cast<int64_t>(call.now) + call.tables.tuning.transferExpiry;
    call.response["user_transfer_code"] = call.database.IssueTransferCode(call.Caller().account.id, expiry);
}

void UserInvite(Call& call) {
    RequireOwnSocialId(call);
    Account& account = call.Caller().account;
    for (const std::string& invited : call.arguments.Ids("to_sn_ids")) {
        const bool hasRoom = std::ssize(account.invitedFriends) < call.tables.tuning.inviteMax;
        if (hasRoom && !call.database.AccountOfSocialId(invited)) account.invitedFriends.insert(invited);
    }
}

void UserUpdateSocialNetworkToken(Call& call) {
    RequireOwnSocialId(call);
    call.Caller().account.socialTokenHash = SocialTokenHash(call);
}

void UserUpdateLanguage(Call& call) {
    Account& account = call.Caller().account;
    account.language = CheckedLanguage(call);
}

void UserUpdateName(Call& call) {
    Account& account = call.Caller().account;
    account.name = CheckedName(call);
}

void UserUpdateCharacter(Call& call) {
    Account& account = call.Caller().account;
    account.characterId = call.arguments.Text("character_id");
    Require(CountOf(account.characters, account.characterId) > 0, NOT_OWNED);
}

void UserUpdateSkillList(Call& call) {
    Account& account = call.Caller().account;
    account.equippedSkills = call.arguments.Ids("skill_id_list");
    Require(account.equippedSkills.size() <= SKILL_SLOTS, BAD_REQUEST);
    for (const std::string& skill : account.equippedSkills) Require(account.skills.contains(skill), NOT_OWNED);
}

void UserUpdateNotificationToken(Call& call) {
    call.Caller().account.notificationToken = call.arguments.Text("notification_token");
}

void UserUpdateTutorialStep(Call& call) {
    Account& account = call.Caller().account;
    // Reports sent in one frame can arrive in any order, so steps only ever add up.
    account.tutorialStep |= call.arguments.Integer("step", 0, ALL_TUTORIAL_STEPS);
    if (call.arguments.Integer("completed") == 1 && !account.IsTutorialCompleted())
        account.tutorialCompleteTs = call.now;
}

}  // namespace glintrove::backend
