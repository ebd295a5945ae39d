/*
 * Keeps the local player in shared state and copies server records into it. `Current` hands out
 * the installed player and creates a placeholder when there is none. The profile, the league
 * standing and the equipped skills arrive through three separate updates, each of which leaves the
 * fields of the others alone.
 */
#include "data/player/user.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/config/game_settings.h"
#include "data/player/social_records.h"
#include "data/player/user_collections.h"
#include "data/player/user_items.h"
#include "data/stored_items.h"
#include "data/tables/data_channels.h"
#include "data/tables/data_chests.h"
#include "engine/scene/random.h"
#include "engine/scene/shared.h"
#include "server/account/player_account_manager.h"

namespace glintrove {
namespace {

struct LocalPlayer {
    std::shared_ptr<User> user;
};

}  // namespace

User::User(std::string id, std::string name)
    : id(std::move(id)), name(std::move(name)), gender(GENDER::FEMALE), language("en") {}

// After `SetCurrent(nullptr)` the next call installs a new placeholder, so a pointer kept from
// earlier may no longer be the local player.
std::shared_ptr<User> User::Current() {
    const auto& user = Shared<LocalPlayer>().user;
    return user ? user : LoadCurrentUser();
}

void User::SetCurrent(std::shared_ptr<User> user) {
    Shared<LocalPlayer>().user = std::move(user);
}

std::shared_ptr<User> User::LoadCurrentUser() {
    auto user = GenerateUser();
    SetCurrent(user);
    return user;
}

// The number 42 gives the id "42" and the name "Player0042".
std::shared_ptr<User> User::GenerateUser() {
    const int number = Shared<Random>().Range(0, 1000);
    auto user = std::make_shared<User>();
    user->id = std::to_string(number);
    user->name = fmt::format("Player{:04}", number);
    user->gender = GENDER::FEMALE;
    user->ownChar = {Character::GetDefaultCharacter()};
    // Gives each skill kind an entry without a record. The cast needs the enum to count up from 0
    // without gaps, in step with its names.
    for (size_t kind = 0; kind < EnumNames(SkillSettings::ID()).size(); ++kind) {
        user->ownSkills.emplace(static_cast<SkillSettings::ID>(kind), nullptr);
    }
    return user;
}

bool User::IsAI() const {
    return id.find("*ai*") != std::string::npos;
}

bool User::IsDummyAI() const {
    return IsAI() && id.find("*dummy*") != std::string::npos;
}

int32_t User::GetCurrentCharacterLevel() const {
    return character ? UserCharacters::LevelOf(character->id) : 0;
}

bool User::CharacterContainsSkill(std::string_view characterSkillId) const {
    return character && std::ranges::count(character->characterSkillIDs, characterSkillId) > 0;
}

int32_t User::GetChannelIdx() const {
    return channel ? DataChannel::GetChannelIndexForChannel(*channel) + 1 : 0;
}

std::shared_ptr<const DataChannel> User::GetUserChannel(std::string_view key) {
    return FindStored<DataChannels>(StoreKey::CHANNEL, &DataChannel::key, key);
}

int32_t User::Tickets() const {
    return static_cast<int32_t>(UserItems::GetItemCount(DataChests::GOLEN_CHEST_TICKET_ID));
}

// Checks against the refilled `Stamina()`, as the `stamina` field stands still at `refTs`.
bool User::HasRequirement(const Requirement& requirement) const {
    return requirement.IsCoveredBy(coins, credits, Stamina());
}

// `profile` must not be null. It is moved into `status` first, so the lines below read the member
// and no longer the parameter. The record is kept because `GetChestCount` reads the chest counters
// from it.
void User::UpdateFromStatus(std::shared_ptr<const Status> profile) {
    status = std::move(profile);
    // The profile holds no account id, so it comes from the account manager.
    id = std::to_string(PlayerAccountManager::GetInstance()->PlayerID());
    name = status->name;
    credits = status->credit;
    coins = status->coin;
    level = status->level;
    exp = status->exp;
    expToLevel = status->expToLevel;
    stamina = status->stamina;
    lastActiveTs = status->lastActiveTs;
    refTs = status->refTs;
    // Anything but "male", an empty string included, counts as female.
    gender = status->gender == "male" ? GENDER::MALE : GENDER::FEMALE;
    powerUpSlotCount = status->powerUpSlotCount;
    language = status->language;
    character = GameSettings::GetInstance()->GetCharacterSettings(status->characterId);
}

void User::UpdateFromChannel(const UserChannel& standing) {
    channel = GetUserChannel(standing.channel);
    score = static_cast<int32_t>(standing.score);
}

// Rewrites all four slots. Two ids fill slots 0 and 1 and empty slots 2 and 3; ids after the
// fourth are ignored, and an id without settings leaves its slot empty.
void User::UpdateEquippedSkillsFromServer(const std::vector<std::string>& skillIds) {
    for (size_t slot = 0; slot < equippedSkills.size(); ++slot) {
        const SkillSettings* skill = slot < skillIds.size()
                                         ? GameSettings::GetInstance()->GetSkillSettingsWithInternalID(skillIds[slot])
                                         : nullptr;
        equippedSkills[slot] = skill ? static_cast<int32_t>(skill->skillClientID) : EMPTY_SKILL_SLOT;
    }
}

}  // namespace glintrove
