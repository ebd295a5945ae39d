/*
 * Runs routines and tweens over a known number of frames and checks when each step happened. The
 * routines append frame numbers to one list, and Then adds -1 once the routine it waits for has
 * finished, so the list shows both timing and completion. The expected numbers rest on 60 frames
 * to a second.
 */
#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"
#include "support/expected_errors.h"

namespace glintrove {
namespace {

using testing::ElementsAre;

class Routines : public EngineTest {
protected:
    /// Notes the frame at its start and after each wait.
    Routine Waits(std::vector<Wait> waits) {
        frames.push_back(Time::FrameCount());
        for (const Wait& wait : waits) {
            co_await wait;
            frames.push_back(Time::FrameCount());
        }
    }

    Routine Fails() {
        co_await NextFrame();
        throw std::runtime_error("inner failure");
    }

    Routine Then(Routine first) {
        // If the inner routine is stopped or throws, this one does not resume, and the -1 stays
        // out.
        co_await first;
        frames.push_back(-1);
    }

    Routine StopsItself() {
        // Lets StartRoutine return first, so that the test has stored the handle used below.
        co_await NextFrame();
        // Stopping does not cut the running code short: the frame is still noted, but the wait
        // after it does not begin, or Waits would note the frame again.
        handle.Stop();
        frames.push_back(Time::FrameCount());
        co_await Waits({});
    }

    Component& owner = Object::Create("owner").Add<Component>();
    std::vector<int64_t> frames;
    RoutineHandle handle;
};

TEST_F(Routines, EachWaitEndsInItsFrame) {
    owner.StartRoutine(Then(
        Waits({NextFrame(), EndOfFrame(), Seconds(1), Seconds(0), Until([] { return Time::FrameCount() >= 70; })})));
    // A routine runs up to its first wait inside StartRoutine, before any frame passes.
    EXPECT_THAT(frames, ElementsAre(0));
    Frames(100);
    // NextFrame ends in frame 1 and EndOfFrame still within it. One second adds 60 frames, giving
    // 61. Seconds(0) still costs a frame, giving 62, and Until holds from 70 on.
    EXPECT_THAT(frames, ElementsAre(0, 1, 1, 61, 62, 70, -1));
}

TEST_F(Routines, OnlyRealTimeIgnoresTheTimeScale) {
    Time::SetScale(0.5F);
    owner.StartRoutine(Waits({Seconds(1), RealSeconds(1)}));
    Frames(200);
    // At half speed the scaled second takes 120 frames; the real one takes 60 more, to 180.
    EXPECT_THAT(frames, ElementsAre(0, 120, 180));
}

TEST_F(Routines, DeactivationEndsThemForGood) {
    handle = owner.StartRoutine(Waits({NextFrame()}));
    owner.SetActive(false);
    // Refused while inactive: had it run, it would have noted a second 0.
    EXPECT_FALSE(owner.StartRoutine(Waits({})).IsRunning());
    owner.SetActive(true);
    Frames(2);
    EXPECT_FALSE(handle.IsRunning());
    // Activating again does not resume the first routine, or its wait would have added a frame.
    EXPECT_THAT(frames, ElementsAre(0));
}

TEST_F(Routines, OneThatStopsItselfEndsAtItsNextWait) {
    handle = owner.StartRoutine(Then(StopsItself()));
    Frames(3);
    EXPECT_THAT(frames, ElementsAre(1));
}

TEST_F(Routines, AnExceptionEndsTheRoutinesAroundIt) {
    const ExpectedError error("inner failure");
    owner.StartRoutine(Then(Fails()));
    Frames(3);
    // Fails takes Then down with it, so there is no -1.
    EXPECT_THAT(frames, ElementsAre());
}

using Tweens = EngineTest;

TEST_F(Tweens, TheStartValueIsReadAfterTheDelay) {
    Object& object = Object::Create("moved");
    object.MoveXTo(100, 1).Relative().Delay(1).Eased(Ease::Linear);
    // Set after the tween is made but within its delay, so the relative move starts at 50. Half a
    // second into it, x is 50 + 50 = 100, and at the end 150.
    object.anchoredPosition.x = 50;
    robot.Step(1.5F);
    EXPECT_NEAR(object.anchoredPosition.x, 100, 0.01F);
    robot.Step(0.5F);
    EXPECT_EQ(object.anchoredPosition.x, 150);
}

TEST_F(Tweens, KillingSkipsTheCompletionUnlessAsked) {
    for (const bool complete : {false, true}) {
        Object& object = Object::Create("moved");
        int completions = 0;
        const Tween tween = object.MoveXTo(10, 1).OnComplete({&object, [&] { ++completions; }});
        Frames();
        tween.Kill(complete);
        robot.Step(2);
        EXPECT_EQ(completions, complete ? 1 : 0);
        // Only a completing kill jumps to the end value; otherwise x stays where the first frame
        // left it.
        EXPECT_EQ(object.anchoredPosition.x == 10, complete);
    }
}

TEST_F(Tweens, LoopsAndWobblesEndWhereTheyShould) {
    Object &yoyo = Object::Create("yoyo"), &stairs = Object::Create("stairs"), &shaken = Object::Create("shaken");
    yoyo.MoveXTo(10, 0.2F).Loops(2, LoopType::Yoyo);
    // Each loop starts where the last one ended: 3 times 10 is 30, while the yoyo's second loop
    // leads back to 0.
    stairs.MoveXTo(10, 0.2F).Loops(3, LoopType::Incremental);
    shaken.ShakePosition({30, 30}, 0.5F);
    Frames(5);
    EXPECT_GT(glm::length(shaken.anchoredPosition), 1);
    // Starts while the shake still runs, so the two overlap, and both must have left no offset
    // when they end.
    shaken.PunchPosition({0, 40}, 0.5F);
    robot.Step(1);
    EXPECT_EQ(yoyo.anchoredPosition.x, 0);
    EXPECT_EQ(stairs.anchoredPosition.x, 30);
    EXPECT_NEAR(glm::length(shaken.anchoredPosition), 0, 0.001F);
}

TEST(Eases, AreContinuousFromEndToEnd) {
    // Goes through the enum by value, so an ease declared after InOutBounce would not be tested.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            const auto at = [&](int i) { return Evaluate(static_cast<Ease>(ease), i / 1000.0F); };
            // Neighbouring points are a thousandth apart, so a jump of more than 0.03 fails. The
            // last pair ends at exactly 1.
            ASSERT_NEAR(at(step), at(step + 1), 0.03F) << "ease " << ease << " at " << step;
        }
    }
}

}  // namespace
}  // namespace glintrove
