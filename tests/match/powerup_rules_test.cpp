/*
 * Checks whom a powerup hits and how often a skill gives a used powerup back. Both rules can draw
 * at random, so the tests repeat them with a fixed seed and compare the set of outcomes, or the
 * average, with what is allowed.
 */
#include "match/powerups/powerup_rules.h"

#include <gmock/gmock.h>

#include <set>

namespace glintrove {
namespace {

using Seats = PerSeat<bool>;

/// Everything that a hundred casts from seat 1 come to.
std::set<Seats> Outcomes(SkillTarget target, const PerSeat<int>& places, const Seats& placeholders) {
    // With the seed fixed, each run draws the same casts. The callers compare the whole set, so a
    // missing outcome fails as well as a forbidden one.
    Random random(7);
    std::set<Seats> outcomes;
    for (int cast = 0; cast < 100; ++cast) outcomes.insert(ChooseTargets(target, 1, places, placeholders, random));
    return outcomes;
}

TEST(PowerupRules, TargetsSpareTheCasterAndThePlaceholders) {
    using testing::UnorderedElementsAre;
    constexpr Seats TWO_PLAYERS{false, false, true, true};
    constexpr PerSeat<int> PLACES{2, 1, 3, 3};
    EXPECT_THAT(Outcomes(SkillTarget::OTHERS, PLACES, TWO_PLAYERS), UnorderedElementsAre(Seats{true}));
    // The draw may come to nobody, but the placeholders in seats 2 and 3 are not hit.
    EXPECT_THAT(Outcomes(SkillTarget::RANDOM_1, PLACES, TWO_PLAYERS), UnorderedElementsAre(Seats{true}, Seats{}));
    EXPECT_THAT(Outcomes(SkillTarget::RANDOM_2, PLACES, {}),
                UnorderedElementsAre(Seats{true, false, true}, Seats{true, false, false, true},
                                     Seats{false, false, true, true}));
    // Seat 1 leads alone here and is hit by its own cast; when it shares the lead, only seat 0 is.
    EXPECT_THAT(Outcomes(SkillTarget::FIRST_PLACE, PLACES, TWO_PLAYERS), UnorderedElementsAre(Seats{false, true}));
    EXPECT_THAT(Outcomes(SkillTarget::FIRST_PLACE, {1, 1, 3, 3}, TWO_PLAYERS), UnorderedElementsAre(Seats{true}));
    EXPECT_THAT(Outcomes(SkillTarget::ABOVE_1, PLACES, {}), UnorderedElementsAre(Seats{}));
}

TEST(PowerupRules, ASkillRefillsOnlyItsOwnPowerupAtItsLevelsChance) {
    struct Case {
        const char *skill, *powerup;
        int level;
        bool isSolo;
        double chance;
    };
    for (const Case& test :
         {Case{"CharSkillC03", "PupB002", 1, false, 0.1}, Case{"CharSkillC06", "PupB007", 4, false, 0.6},
          Case{"CharSkillC06", "PupB008", 4, false, 0}, Case{"CharSkillA02", "PupB005", 3, true, 0.25},
          Case{"CharSkillA02", "PupB005", 3, false, 0}, Case{"CharSkillA06", "PupB005", 2, false, 0.2},
          Case{"CharSkillA06", "PupB005", 5, false, 0}}) {
        Random random(3);
        double refills = 0;
        for (int use = 0; use < 4000; ++use)
            refills +=
                static_cast<double>(DrawRefills(test.powerup, {{test.skill}, test.level}, test.isSolo, random).size());
        // The tolerance scales with the chance: 0.6 may be off by about 0.086, while a chance of 0
        // allows no refill at all.
        EXPECT_NEAR(refills / 4000, test.chance, test.chance / 7) << test.skill << ' ' << test.powerup;
    }
}

}  // namespace
}  // namespace glintrove
