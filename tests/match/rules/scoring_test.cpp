/*
 * Checks the points for finds and wrong taps, the character skills, the places, the order of seats
 * on screen and the choices of the computer player. Exact rules are compared by value; those that
 * draw are repeated, and their count is held against the expected rate. Each test gets a new
 * fixture and so the same random numbers, whatever ran before it.
 */
#include "match/rules/scoring.h"

#include <gmock/gmock.h>

#include "match/rules/computer_rules.h"

namespace glintrove {
namespace {

struct Scoring : testing::Test {
    Random random{1};
};

TEST_F(Scoring, AFindGrowsWithComboSpeedAndDifficulty) {
    EffectMultiplier boosted;
    boosted.extraComboBonus = 0.1F;
    boosted.extraQuickBonus = 0.25F;
    boosted.extraScoreMultiplier = 1;

    EXPECT_EQ(FindScore({DIFFICULTY::EASY, 1, false}), 100);
    EXPECT_EQ(FindScore({DIFFICULTY::NORMAL, 3, true}), 190);
    EXPECT_EQ(FindScore({DIFFICULTY::HARD, 3, true}), 380);
    EXPECT_EQ(FindScore({DIFFICULTY::NORMAL, 1, false}, boosted), 200) << "no combo or quick bonus to boost";
    // Unboosted, this find gives 190. Two combo steps at 10 more each and 25 more for speed make
    // 235; doubled by the extra multiplier and then times 1.5 that is 705, and the flat 150 comes
    // on top.
    EXPECT_EQ(FindScore({DIFFICULTY::NORMAL, 3, true, 1.5F, 150}, boosted), 150 + 705)
        << "the flat bonus is not scaled";
}

TEST_F(Scoring, CharacterSkillsActAtTheirLevelAndRate) {
    EXPECT_EQ(ApplyCharacterSkills(190, {{CharSkill::SCORE_BOOST}, 3}, random).score, 228);
    // The skill has no effect at level 5, so the score stays as it is.
    EXPECT_EQ(ApplyCharacterSkills(190, {{CharSkill::SCORE_BOOST}, 5}, random).score, 190);
    EXPECT_EQ(StartingBonus({{CharSkill::HEAD_START, CharSkill::GREAT_HEAD_START}, 2}), 150 + 400);
    EXPECT_EQ(StartingBonus({{CharSkill::HEAD_START}, 0}), 0);

    int doubled = 0;
    int drained = 0;
    for (int claim = 0; claim < 2000; ++claim) {
        const auto outcome =
            ApplyCharacterSkills(100, {{CharSkill::GREAT_DOUBLE_SCORE, CharSkill::GREAT_DRAIN}, 4}, random);
        ASSERT_EQ(outcome.score, outcome.skillId.empty() ? 100 : 200);
        doubled += outcome.score == 200;
        for (const auto& drain : outcome.drains) drained += drain.points;
        ASSERT_FALSE(DrawFreeContinue({{CharSkill::FREE_CONTINUE}, 5}, random));
    }
    // That is a double at 30% of the 2000 claims, and 300 points drained at 20% of them.
    EXPECT_NEAR(doubled, 600, 80);
    EXPECT_NEAR(drained / 300.0, 400, 80);
}

TEST_F(Scoring, AWrongTapNeverPays) {
    EXPECT_EQ(WrongTapPenalty(25, false), -25);
    EXPECT_EQ(WrongTapPenalty(25, true), 0);
    // The first argument eases a penalty of 50. Its extremes must neither turn the penalty into a
    // gain nor deepen it, and 50 - INT32_MIN would overflow 32 bits.
    EXPECT_EQ(WrongTapPenalty(INT32_MAX, false), 0);
    EXPECT_EQ(WrongTapPenalty(INT32_MIN, false), -50);
}

TEST_F(Scoring, TiesShareAPlaceAndPlaceholdersComeLast) {
    const auto places = [](const PerSeat<int32_t>& scores) {
        return std::vector{PlaceOf(0, scores), PlaceOf(1, scores), PlaceOf(2, scores), PlaceOf(3, scores)};
    };
    EXPECT_THAT(places({300, 300, 100, PLACEHOLDER_SCORE}), testing::ElementsAre(1, 1, 3, 4));
    // A real score of 0 or more ranks above a placeholder, and placeholders get place 4 even when
    // only two seats play.
    EXPECT_THAT(places({0, 50, PLACEHOLDER_SCORE, PLACEHOLDER_SCORE}), testing::ElementsAre(2, 1, 4, 4));
    EXPECT_THAT(places({0, 0, PLACEHOLDER_SCORE, PLACEHOLDER_SCORE}), testing::ElementsAre(1, 1, 4, 4));
}

TEST(Seats, TheOwnSeatIsShownFirstAndTheMappingInverts) {
    // Own seat 2 takes slot 0, the seats before it move up by one, and seat 3 stays.
    EXPECT_THAT((std::vector{SlotOfSeat(0, 2), SlotOfSeat(1, 2), SlotOfSeat(2, 2), SlotOfSeat(3, 2)}),
                testing::ElementsAre(1, 2, 0, 3));
    for (int own = 0; own < SEAT_COUNT; ++own) {
        for (int seat = 0; seat < SEAT_COUNT; ++seat) EXPECT_EQ(SeatOfSlot(SlotOfSeat(seat, own), own), seat);
    }
}

using ComputerRules = Scoring;

TEST_F(ComputerRules, FollowTheLeagueUnlessADeveloperSaysOtherwise) {
    EXPECT_EQ(ComputerLevelForChannel(0), 1);
    EXPECT_EQ(ComputerLevelForChannel(4), 2);
    EXPECT_EQ(ComputerLevelForChannel(99), 3);

    EXPECT_EQ(TuningFor(2, 0.5F, {1, -1, -1, -1}).coolDownMin, 5) << "the minimum alone overrides nothing";
    // With the last two overrides at 0 and 1 nothing is left to chance, so all 200 draws must
    // agree.
    const ComputerTuning flawless = TuningFor(2, 0.5F, {1, 2, 0, 1});
    EXPECT_EQ(flawless.coolDownMax, 2);
    std::set<float> chances;
    for (int draw = 0; draw < 200; ++draw) {
        ASSERT_EQ(DrawComputerAction(flawless, true, random), ComputerAction::Powerup);
        ASSERT_EQ(DrawComputerAction(flawless, false, random), ComputerAction::Claim);
        ASSERT_EQ(DrawPowerupChance(1, random), 0.5F);
        chances.insert(DrawPowerupChance(3, random));
    }
    EXPECT_THAT(chances, testing::ElementsAre(0.33F, 0.5F, 0.66F));
}

}  // namespace
}  // namespace glintrove
