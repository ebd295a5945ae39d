#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "data/config/skill_settings.h"
#include "data/player/character.h"
#include "data/player/status.h"

namespace glintrove {

struct CharacterSettings;
struct DataChannel;
struct Requirement;
struct UserChannel;

/// A player: the local one, who mirrors the server's profile and refills over time, or any seat of a match.
class User {
public:
    enum class GENDER { MALE, FEMALE };

    static constexpr int32_t TICKET_MAX = 99;
    static constexpr int32_t EMPTY_SKILL_SLOT = -1;

    /// The account id in decimal. A computer player's contains "*ai*", a placeholder seat's also "*dummy*".
    std::string id;
    std::string name;
    /// The league score.
    int32_t score = 0;
    int32_t highestScore = 0;
    GENDER gender = GENDER::MALE;
    /// As it stood at `refTs`; see `Stamina`.
    double stamina = 0;
    double lastActiveTs = 0;
    double refTs = 0;
    std::shared_ptr<const DataChannel> channel;
    std::shared_ptr<const CharacterSettings> character;
    std::string language;
    int64_t level = 0;
    int64_t exp = 0;
    int64_t expToLevel = 0;
    int64_t coins = 0;
    /// Gems.
    int64_t credits = 0;
    int64_t powerUpSlotCount = 0;
    std::vector<Character> ownChar;
    std::map<SkillSettings::ID, std::shared_ptr<const UserSkill>> ownSkills;
    /// `SkillSettings::ID` values.
    std::array<int32_t, 4> equippedSkills = {EMPTY_SKILL_SLOT, EMPTY_SKILL_SLOT, EMPTY_SKILL_SLOT, EMPTY_SKILL_SLOT};
    /// The power-ups chosen for the next or the running match.
    std::vector<std::string> powerups;
    /// The last profile copied in; null before the first.
    std::shared_ptr<const Status> status;

    User() = default;
    User(std::string id, std::string name);

    /// The local player; a placeholder until the first profile arrives. Never null.
    static std::shared_ptr<User> Current();
    static void SetCurrent(std::shared_ptr<User> user);
    /// Installs a fresh placeholder as the local player.
    static std::shared_ptr<User> LoadCurrentUser();
    static std::shared_ptr<User> GenerateUser();
    /// A player from the stored preferences.
    static std::shared_ptr<User> Create();

    /// The player's own values as MessagePack, without what is looked up in tables. `Unpack` gives null for other
    /// bytes.
    static std::string Pack(const User& user);
    static std::shared_ptr<User> Unpack(std::string_view bytes);

    bool IsAI() const;
    bool IsDummyAI() const;
    int32_t GetLv() const { return static_cast<int32_t>(level); }
    /// 0 when the player does not own the character.
    int32_t GetCurrentCharacterLevel() const;
    bool CharacterContainsSkill(std::string_view characterSkillId) const;
    /// The channel's position in the league, from 1; 0 when it is unknown.
    int32_t GetChannelIdx() const;
    static std::shared_ptr<const DataChannel> GetUserChannel(std::string_view key);
    int32_t Tickets() const;
    bool HasRequirement(const Requirement& requirement) const;

    void UpdateFromStatus(std::shared_ptr<const Status> profile);
    void UpdateFromChannel(const UserChannel& standing);
    void UpdateEquippedSkillsFromServer(const std::vector<std::string>& skillIds);

    /// With the refill since `refTs`. It grows past the maximum; screens clamp it.
    double Stamina() const;
    /// The time to the next point, "full" at the maximum, and nothing above it.
    std::string GetStaminaTimeText() const;

    /// With the refill since `refTs`, up to the chest's maximum.
    float GetChestCount(const std::string& chestId) const;
    int32_t GoldenChestCount() const;
    int32_t FreeChestCount() const;
    /// Seconds to the next chest; -1 when none is coming.
    double GetGoldenChestRefillTimeLeft() const;
    double GetFreeChestRefillTimeLeft() const;
    std::string GetGoldenChestTimeText() const;
    std::string GetFreeChestTimeText() const;
};

}  // namespace glintrove
