/*
 * Sets a skill's cooldowns and effect durations from its rarity and level, and supplies the names
 * of the skill ids. `Initialize` uses the level of the user's own copy of the skill, while
 * `UpdateSkillDurationByLv` takes the level from its caller.
 */
#include "data/config/skill_settings.h"

#include <algorithm>

#include "data/config/character_settings.h"
#include "data/player/user.h"
#include "data/player/user_collections.h"

namespace glintrove {
namespace {

constexpr float FIRST_COOLDOWN = 3;
constexpr std::string_view QUICK_CHARACTER = "tock";
constexpr float QUICK_COMMON_CD = 1.5F;

}  // namespace

void SkillSettings::Initialize() {
    // Starting from the base value keeps repeated calls from taking the level reduction off twice.
    // A rarity not listed here leaves `cooldown` as it was.
    switch (rarity) {
        case RARITY::COMMON: cooldown = 10; break;
        case RARITY::RARE: cooldown = 15; break;
        case RARITY::EPIC: cooldown = 20; break;
        case RARITY::LEGENDARY: cooldown = 80; break;
    }
    initCooldown = FIRST_COOLDOWN;
    // Level 1 is the base and brings no reduction. A rare skill at level 3 with 0.5 per level gets
    // 15 - 0.5 * 2 = 14. A skill that is not owned keeps the base cooldown.
    if (const auto owned = OwnedSkill()) cooldown -= cooldownRedutionPerLv * static_cast<float>(owned->level - 1);
    StoreOriginalDuration();
}

std::shared_ptr<const UserSkill> SkillSettings::OwnedSkill() const {
    return UserSkills::Find(skillInternalID);
}

void SkillSettings::UpdateSkillDurationByLv(int32_t level) {
    // The shorter list sets the limit, so durations without a matching extra stay unchanged.
    for (size_t i = 0; i < std::min(effectDurationList.size(), extraDurationPerLv.size()); ++i) {
        // Adds to the present value, so calls accumulate. At level 3, a duration of 2 with 0.5
        // extra becomes 3; level 1 adds nothing.
        effectDurationList[i] += static_cast<float>(level - 1) * extraDurationPerLv[i];
    }
}

float SkillSettings::GetCommonCD() {
    const auto character = User::Current()->character;
    // Needs a current user, but that user may have no character, in which case the common cooldown
    // applies. Only the character "tock" gets the shorter one.
    return character && character->id == QUICK_CHARACTER ? QUICK_COMMON_CD : COMMON_CD;
}

std::span<const std::string_view> EnumNames(SkillSettings::ID) {
    // The position is the id's value, and `GameSettings` uses the name found there as its lookup
    // key. A name inserted in the middle would shift all later ids to the wrong skills.
    static constexpr std::string_view NAMES[] = {"None",
                                                 "Guard",
                                                 "ImageBlockWeak",
                                                 "LRFlip",
                                                 "Purify",
                                                 "Revelation",
                                                 "RunningBack",
                                                 "ThrowPie",
                                                 "QuickBonusScore",
                                                 "ComboBonusScore",
                                                 "MinusScoreReduction",
                                                 "QuickBonusScoreWithHint",
                                                 "ComboBonusScoreWithHint",
                                                 "PurifyWithHint",
                                                 "PurifyWithGuard",
                                                 "GuardCommon",
                                                 "GuardRare",
                                                 "GuardEpic",
                                                 "GuardWithMinusScoreReduction",
                                                 "Reflection1",
                                                 "Reflection2",
                                                 "AnnoyingDoll",
                                                 "Lock",
                                                 "AbsorbScore1",
                                                 "AbsorbScore2",
                                                 "UDFlip",
                                                 "Rain",
                                                 "Matching",
                                                 "Assault",
                                                 "ImageBlockStrong",
                                                 "Scratch",
                                                 "Ordering"};
    return NAMES;
}

}  // namespace glintrove
