/*
 * Steps animators, skeletons and particle systems by whole frames and compares the result with
 * what their timelines give. Sixty frames make one second, which is the basis of the expected
 * numbers. Animator tests cover how triggers, conditions and endings lead from state to state.
 * Skeleton tests cover how bones and tracks combine and how queued animations follow one another,
 * and the particle test follows a system until it has run dry.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton_graphic.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

using testing::ElementsAre;
using AnimatorTest = EngineTest;
using SkeletonTest = EngineTest;
using ParticleTest = EngineTest;

const Curve ONE_SECOND_TO_60 = {{0, 0}, {1, 60, Ease::Linear}};

TEST_F(AnimatorTest, ATriggerPlaysItsStateWhoseCallsComeOnceAndWhoseEndLeadsOn) {
    std::vector<std::string> calls;
    const auto note = [&](const char* text) {
        return Callback<>(Forever(), [&calls, text] { calls.emplace_back(text); });
    };
    Animator& animator = Instantiate(
        Group(Group().Named("door"))
            .With<Animator>(AnimatorStates{
                {.name = "Open",
                 .clip = AnimationClip().X("door", ONE_SECOND_TO_60).Call(1, note("end")).Call(0, note("begin")),
                 .trigger = "open",
                 .then = "Hum"},
                {.name = "Hum", .clip = AnimationClip().Call(0.5F, note("hum")).Loop()}}));
    const Object& door = animator.GetObject().Child(0);
    Frames(5);
    EXPECT_FALSE(animator.IsInState("Open"));

    animator.SetTrigger("open");
    Frames(30);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5, 0.001);
    EXPECT_NEAR(door.anchoredPosition.x, 30, 0.01);
    Frames(100);
    EXPECT_EQ(door.anchoredPosition.x, 60);
    // 130 frames after the trigger, "Open" has taken one second and "Hum" has run for about 1.17.
    // Its loop is as long as its last call, 0.5 seconds, so it has called twice. The door keeps
    // its 60 because "Hum" does not move it.
    EXPECT_THAT(calls, ElementsAre("begin", "end", "hum", "hum"));
}

TEST_F(AnimatorTest, OneTriggerTogglesAndParametersHoldAState) {
    Animator& animator = Instantiate(
        Make<Animator>(AnimatorStates{{.name = "Closed"},
                                      {.name = "Open", .trigger = "switch", .from = "Closed"},
                                      {.name = "Closing", .trigger = "switch", .from = "Open", .then = "Closed"},
                                      {.name = "Alarm", .clip = AnimationClip().Lasts(1), .when = "alarm"},
                                      {.name = "Calm", .when = "!alarm", .from = "Alarm"}}));
    // One trigger may take only one step, chosen by the state it starts from. The second leads
    // from "Open" to "Closing", which has no clip and so passes on to "Closed" within the three
    // frames.
    for (const char* expected : {"Open", "Closed", "Open"}) {
        animator.SetTrigger("switch");
        Frames(3);
        EXPECT_TRUE(animator.IsInState(expected)) << expected;
    }
    animator.SetBool("alarm", true);
    Frames(120);
    // Two seconds of a one-second clip give 2: the time runs on past the end, and a condition that
    // still holds does not start its state again.
    EXPECT_NEAR(animator.NormalizedTime(), 2, 0.001);
    animator.SetBool("alarm", false);
    Frames();
    EXPECT_TRUE(animator.IsInState("Calm"));
}

TEST_F(AnimatorTest, HaltsWhileDisabledAndStartsOverWhenItsObjectReturns) {
    Animator& animator = Instantiate(
        Make<Animator>(AnimatorStates{{.name = "Hide", .clip = AnimationClip().Lasts(1), .trigger = "hide"}}));
    animator.SetEnabled(false);
    animator.SetTrigger("hide");
    Frames(30);
    animator.SetEnabled(true);
    Frames(30);
    // The trigger set while disabled is remembered, but the 30 frames spent disabled do not count;
    // only the later 30 do.
    EXPECT_NEAR(animator.NormalizedTime(), 0.5, 0.001);

    animator.SetActive(false);
    animator.SetActive(true);
    Frames();
    EXPECT_FALSE(animator.IsInState("Hide"));
}

SkeletonData Arm() {
    // The hand is listed before its parent, so parents must be found by name and not by order. It
    // lies 100 to the right of the arm.
    return {.bones = {{.name = "hand", .parent = "arm", .pivot = {110, 0}}, {.name = "arm", .pivot = {10, 0}}},
            .animations = {{"raise", {{"arm", BoneProperty::Rotation, {{0, 0}, {1, 90}}}}},
                           {"slide", {{"arm", BoneProperty::X, ONE_SECOND_TO_60}}}}};
}

TEST_F(SkeletonTest, BonesCarryTheirChildrenAndTracksCombine) {
    SkeletonGraphic& skeleton = Instantiate(Make<SkeletonGraphic>(Arm()));
    skeleton.SetAnimation(0, "raise", false);
    skeleton.SetAnimation(1, "slide", false);
    Frames(90);
    // After 1.5 seconds both tracks rest at their ends: the arm has moved from 10 to 70, and its
    // quarter turn has swung the hand from 100 right to 100 above.
    EXPECT_LT(glm::distance(skeleton.BonePosition("hand"), Vec2(70, 100)), 0.01);

    skeleton.ClearTracks();
    skeleton.SetToSetupPose();
    Frames();
    EXPECT_EQ(skeleton.BonePosition("hand"), Vec2(110, 0));
}

TEST_F(SkeletonTest, AQueuedAnimationFollowsTheCurrentCycleAndHandlersMayChangeTheTrack) {
    SkeletonGraphic& skeleton = Instantiate(Make<SkeletonGraphic>(Arm(), "slide"));
    std::vector<std::string> events;
    // "slide" began in the constructor, before this handler existed, so its first start is missing
    // from the events.
    skeleton.onStart.Add({&skeleton, [&](const std::string& name) { events.push_back("+" + name); }});
    skeleton.onComplete.Add({&skeleton, [&](const std::string& name) {
                                 events.push_back("-" + name);
                                 if (name == "raise") skeleton.SetAnimation(0, "slide", false);
                             }});
    // At double speed 45 frames are 1.5 cycles of "slide". Ten more reach about 1.83, so the
    // queued "raise" still waits for the second cycle to end.
    skeleton.timeScale = 2;
    Frames(45);
    skeleton.AddAnimation(0, "raise", false);
    Frames(10);
    EXPECT_EQ(skeleton.CurrentAnimation(0), "slide");
    Frames(200);
    EXPECT_THAT(events, ElementsAre("-slide", "-slide", "+raise", "-raise", "+slide", "-slide"));
}

TEST_F(ParticleTest, ThrowsItsBurstOnceAndItsStreamForItsDuration) {
    ParticleSystem& system =
        Instantiate(Make<ParticleSystem>(ParticleSettings{.burst = 5, .rate = 10, .duration = 1.05F, .lifetime = {2}}));
    system.Play();
    EXPECT_EQ(system.particles.size(), 5U);
    Frames(110);
    // The stream gives 10 in its 1.05 seconds, on top of the burst of 5. At 1.83 seconds none has
    // reached its lifetime of 2; at 3.17 the last has gone, and with it the playing.
    EXPECT_EQ(system.particles.size(), 15U);
    Frames(80);
    EXPECT_FALSE(system.IsPlaying());
}

}  // namespace
}  // namespace glintrove
