/*
 * Plays the versus result and the weekly change in a staged match and reads what the labels show.
 * Scores are set in the global controller before the result is built; its reveal then runs as a
 * routine, and the tests let frames pass to look at the labels between its steps and after them.
 */
#include "match/result/versus_result.h"

#include <gmock/gmock.h>

#include "data/player/ranking_records.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "match/global_game_controller.h"
#include "match/rules/scoring.h"
#include "support/engine_test.h"
#include "support/staged_match.h"

namespace glintrove {
namespace {

using testing::ElementsAre;

class VersusResultTest : public EngineTest {
protected:
    void Wait(float seconds) { Frames(RoundToInt(seconds * FRAMES_PER_SECOND)); }

    static std::vector<std::string> Texts(std::string_view name) {
        std::vector<std::string> texts;
        // The texts come in the order in which the objects are found; the expectations count on
        // seat 0 coming first.
        for (const Object* object : Robot::FindByName(name)) texts.push_back(object->Get<Label>()->text);
        return texts;
    }

    StagedMatch match;
};

TEST_F(VersusResultTest, TheScoresCountUpInASecondThenTheBonusesAndTheTotalsDecideThePlaces) {
    GlobalGameController& global = *GlobalGameController::GetInstance();
    global.playerScoreList = {1500, 1400, PLACEHOLDER_SCORE, PLACEHOLDER_SCORE};
    global.playerUseSkillScoreList = {0, 100, 0, 0};
    VersusResult& result = Instantiate(Compose<VersusResult>());
    result.StartRoutine(result.Reveal());

    // Nothing has moved at 3.4 s. The next 1.15 s take in the start of the count and the whole
    // second that it lasts.
    Wait(3.4F);
    EXPECT_THAT(Texts("score"), ElementsAre("00000", "00000"));
    Wait(0.1F + 1.05F);
    EXPECT_THAT(Texts("score"), ElementsAre("01500", "01400"));
    EXPECT_THAT(Texts("place"), ElementsAre("", ""));
    // 100 by 5 a frame, twice.
    Frames(40);
    EXPECT_THAT(Texts("bonus"), ElementsAre("0", "100"));
    // 1400 and the bonus of 100 equal the other seat's 1500, so the places can be told only once
    // the bonus is in.
    EXPECT_THAT(Texts("score"), ElementsAre("01500", "01500"));
    EXPECT_THAT(Texts("place"), ElementsAre("Draw", "Draw"));
    EXPECT_EQ(Robot::FindByName("place").at(0)->Get<Label>()->fontSize, 54);
}

TEST_F(VersusResultTest, OnlyTheWinnerHasAPlaceLabel) {
    GlobalGameController& global = *GlobalGameController::GetInstance();
    global.playerScoreList = {900, 2000, PLACEHOLDER_SCORE, PLACEHOLDER_SCORE};
    VersusResult& result = Instantiate(Compose<VersusResult>());
    result.StartRoutine(result.Reveal());
    Wait(6);
    // The two placeholder seats get no labels, so each list has two entries.
    EXPECT_THAT(Texts("bonus"), ElementsAre("0", "0"));
    EXPECT_THAT(Texts("score"), ElementsAre("00900", "02000"));
    EXPECT_THAT(Texts("place"), ElementsAre("", "Winner!"));
    EXPECT_EQ(Robot::FindByName("place").at(1)->Get<Label>()->fontSize, 60);
}

TEST_F(VersusResultTest, AWeeklyLineShowsItsChangeAndNoChangeAsARedZeroWithTheArrowTurned) {
    struct Case {
        int32_t rankBefore, rankAfter;
        std::string delta;
        bool isBetter;
    };
    // A smaller rank is better: 12 to 9 is a gain of 3, 9 to 12 a loss of 3, and standing still is
    // shown like a loss.
    for (const Case& sample : {Case{12, 9, "3", true}, Case{9, 12, "3", false}, Case{9, 9, "0", false}}) {
        const auto lines = [](int32_t rank) {
            RankWeekly line;
            line.type = "channel_score";
            line.rank = rank;
            // The progress is the same before and after, so the second delta is 0 in each case
            // while the first follows the rank.
            line.progress = 30;
            return std::vector{line};
        };
        WeeklyChange& change = Instantiate(Compose<WeeklyChange>());
        change.Show(lines(sample.rankBefore), lines(sample.rankAfter));
        const Label& delta = *Robot::FindByName("delta").at(0)->Get<Label>();
        const Object& arrow = *Robot::FindByName("arrow").at(0);
        EXPECT_EQ(delta.text, sample.delta) << sample.rankBefore << " to " << sample.rankAfter;
        EXPECT_EQ(delta.color, sample.isBetter ? Color::Bytes(0, 174, 73) : Color::Bytes(255, 0, 0));
        EXPECT_EQ(arrow.localScale.y, sample.isBetter ? 1 : -1);
        EXPECT_TRUE(arrow.IsActive() && delta.IsActive());
        EXPECT_EQ(Robot::FindByName("delta").at(1)->Get<Label>()->text, "0") << "the score did not move";
        // The next case takes the first labels found by name, so those of this one must be gone by
        // then.
        change.GetObject().DestroyNow();
    }
}

}  // namespace
}  // namespace glintrove
