#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/skill_kinds.h"
#include "engine/math.h"

namespace glintrove {

struct UserSkill;

/// The configuration of a skill of the generation before power-ups. Fill it in, then call `Initialize`.
struct SkillSettings {
    enum class ID : int32_t {
        None,
        Guard,
        ImageBlockWeak,
        LRFlip,
        Purify,
        Revelation,
        RunningBack,
        ThrowPie,
        QuickBonusScore,
        ComboBonusScore,
        MinusScoreReduction,
        QuickBonusScoreWithHint,
        ComboBonusScoreWithHint,
        PurifyWithHint,
        PurifyWithGuard,
        GuardCommon,
        GuardRare,
        GuardEpic,
        GuardWithMinusScoreReduction,
        Reflection1,
        Reflection2,
        AnnoyingDoll,
        Lock,
        AbsorbScore1,
        AbsorbScore2,
        UDFlip,
        Rain,
        Matching,
        Assault,
        ImageBlockStrong,
        Scratch,
        Ordering
    };
    enum class SkillType { Debuff, Buff, Defence };
    using RARITY = SkillRarity;
    using TARGET = SkillTarget;

    static constexpr float COMMON_CD = 2.5F;

    std::string id;
    ID skillClientID = ID::None;
    /// The server's id of the skill.
    std::string skillInternalID;
    std::string skillName;
    std::string skillIcon;
    RARITY rarity = RARITY::COMMON;
    SkillType skillType = SkillType::Debuff;
    TARGET target = TARGET::SELF;
    std::vector<float> effectDurationList = {0, 0};
    /// What each level above the first adds to the entry of `effectDurationList` at the same place.
    std::vector<float> extraDurationPerLv = {0, 0};
    float cooldownRedutionPerLv = 0;
    std::string skillPopupIcon;
    std::string skillPopupBackground;
    std::string skillPopupProjectileImage;
    std::vector<std::string> skillPopupProjectileImageList;
    Color textMaterial;
    float initCooldown = 0;
    float cooldown = 0;
    std::vector<float> effectDurationList_Original = {0, 0};

    /// Sets the cool-downs from the rarity and the player's level of the skill, and keeps the durations.
    void Initialize();
    /// The player's record of this skill, or null.
    std::shared_ptr<const UserSkill> OwnedSkill() const;
    void UpdateSkillDurationByLv(int32_t level);
    void StoreOriginalDuration() { effectDurationList_Original = effectDurationList; }
    void ResetSkillDuration() { effectDurationList = effectDurationList_Original; }

    /// The cool-down that all skills share, for the character the player plays.
    static float GetCommonCD();
};

/// The names of the skill kinds, in order of value.
std::span<const std::string_view> EnumNames(SkillSettings::ID);

}  // namespace glintrove
