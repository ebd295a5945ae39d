/*
 * Checks the timing of delayed, repeated and conditional actions by recording the frame numbers at
 * which they run. Run's functions and the free DoWhen differ in one point tested here: hiding the
 * owner does not stop a Run, but it ends a DoWhen.
 */
#include <gmock/gmock.h>

#include "core/routines/component_routines.h"
#include "core/routines/run.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

using testing::ElementsAre;

class RoutineShortHandTest : public EngineTest {
protected:
    Action Note() {
        return [this] { frames.push_back(Time::FrameCount()); };
    }

    Component& owner = Object::Create("owner").Add<Component>();
    std::vector<int64_t> frames;
};

TEST_F(RoutineShortHandTest, ARunCountsFramesForNegativeDelaysAndSurvivesItsStarterBeingHidden) {
    // Negative delays count frames, not seconds: the first call comes at frame 2, the next ones 3
    // frames apart.
    const auto run = glintrove::Run::Every(-2, -3, {&owner, Note()});
    owner.SetActive(false);
    Frames(8);
    run.Abort();
    Frames(3);
    EXPECT_THAT(frames, ElementsAre(2, 5, 8));
    EXPECT_TRUE(run.IsDone());
}

TEST_F(RoutineShortHandTest, ARunWaitingForAConditionEndsWithItsTimeOrItsOwner) {
    glintrove::Run::DoWhen([] { return true; }, {&owner, Note()});
    // The limit of 1 s is 60 frames, so it has passed by frame 62, while the orphan's condition
    // needs more than 2 s and is ended by its owner's destruction.
    const auto timed = glintrove::Run::DoWhen([] { return false; }, {&owner, Note()}, 1);
    const auto orphan = glintrove::Run::DoWhen([] { return Time::Now() > 2; }, {&owner, Note()});
    Frames(62);
    EXPECT_TRUE(timed.IsDone() && timed.IsAborted());
    owner.GetObject().DestroyNow();
    Frames();
    EXPECT_TRUE(orphan.IsDone());
    EXPECT_THAT(frames, ElementsAre(0));
}

TEST_F(RoutineShortHandTest, ALerpEndsOnExactlyOne) {
    Frames();
    std::vector<float> steps;
    // One frame is 1 / 2.5 = 0.4 of the way. The third step would be 1.2 and is held at 1, after
    // which no more follow.
    glintrove::Run::Lerp(2.5F * FRAME_SECONDS, {&owner, [&](float progress) { steps.push_back(progress); }});
    Frames(5);
    EXPECT_THAT(steps, ElementsAre(testing::FloatEq(0.4F), testing::FloatEq(0.8F), 1));
}

TEST_F(RoutineShortHandTest, ATimeOutWinsOverAConditionOfTheSameFrameAndHidingEndsBoth) {
    // Condition and time limit both come true at frame 31 (31 / 60 = 0.517), and FAIL() shows up
    // if the condition's action is chosen.
    DoWhen(
        &owner, [] { return Time::Now() > 0.51; }, [] { FAIL(); }, 0.51, Note());
    DoWhen(
        &owner, [] { return false; }, Note(), 1, Note());
    Frames(40);
    // Hidden at frame 40, the second wait never reaches its limit at 60.
    owner.SetActive(false);
    Frames(60);
    EXPECT_THAT(frames, ElementsAre(31));
}

}  // namespace
}  // namespace glintrove
