/*
 * Decides by chance and by seat what a cast does, without touching any match state. The functions
 * work only from their arguments and draw from the caller's Random, so the order of the draws
 * affects the results. ChooseTargets picks the seats, while DrawRefills and KeepsCommonCooldown
 * let the character's skills roll against chances listed by level.
 */
#include "match/powerups/powerup_rules.h"

#include <algorithm>

#include "skills/powerup_ids.h"

namespace glintrove {
namespace {

struct Refill {
    const char* skill;
    /// Empty for any.
    std::string_view powerup;
    bool isSoloOnly;
    ByLevel<float> chances;
};

constexpr std::array<Refill, 4> REFILLS = {{
    {"CharSkillC03", "", false, {0.1F, 0.15F, 0.2F, 0.25F}},
    {"CharSkillC06", PowerupId::GUARD, false, {0.25F, 0.35F, 0.45F, 0.6F}},
    {"CharSkillA02", PowerupId::HINT, true, {0.1F, 0.15F, 0.25F, 0.35F}},
    {"CharSkillA06", PowerupId::HINT, false, {0.15F, 0.2F, 0.3F, 0.45F}},
}};

// Draws again until the seat is neither the caster's nor already hit, so at least one such seat
// must be left or the loop never ends. Placeholders still count as free here.
void HitAnother(PerSeat<bool>& hit, int ownSeat, Random& random) {
    int seat = ownSeat;
    while (seat == ownSeat || hit[seat]) seat = random.Range(0, SEAT_COUNT);
    hit[seat] = true;
}

}  // namespace

PerSeat<bool> ChooseTargets(SkillTarget target, int ownSeat, const PerSeat<int>& places,
                            const PerSeat<bool>& placeholders, Random& random) {
    PerSeat<bool> hit{};
    switch (target) {
        case SkillTarget::SELF: hit[ownSeat] = true; break;
        // Falls through for the second draw, which skips the seat that the first one hit.
        case SkillTarget::RANDOM_2: HitAnother(hit, ownSeat, random); [[fallthrough]];
        case SkillTarget::RANDOM_1: HitAnother(hit, ownSeat, random); break;
        case SkillTarget::OTHERS:
            hit.fill(true);
            hit[ownSeat] = false;
            break;
        case SkillTarget::FIRST_PLACE: {
            const auto* leader = std::ranges::find(places, 1);
            // With nobody in first place, seat 0 is hit. A leading caster hits their own seat.
            hit[leader == places.end() ? 0 : leader - places.begin()] = true;
            break;
        }
        default: break;
    }
    for (int seat = 0; seat < SEAT_COUNT; ++seat) hit[seat] = hit[seat] && !placeholders[seat];
    return hit;
}

std::vector<std::string> DrawRefills(std::string_view powerupId, const CharacterSkills& skills, bool isSolo,
                                     Random& random) {
    std::vector<std::string> triggered;
    for (const Refill& refill : REFILLS) {
        // In a versus match, a spent GUARD leaves CharSkillC03 and CharSkillC06 to roll, since the
        // other two rows need HINT.
        const bool applies = (refill.powerup.empty() || refill.powerup == powerupId) && (isSolo || !refill.isSoloOnly);
        if (applies && skills.Triggers(refill.skill, refill.chances, random)) triggered.emplace_back(refill.skill);
    }
    return triggered;
}

bool KeepsCommonCooldown(const CharacterSkills& skills, Random& random) {
    return skills.Triggers(CharSkill::COOL_HEAD, {0.2F, 0.25F, 0.3F, 0.4F}, random);
}

}  // namespace glintrove
