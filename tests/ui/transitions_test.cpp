/*
 * Plays sets of transition nodes through a director and checks the state of the target along with
 * how often the set reached an end node. Each test builds its chain on the shared set first, then
 * plays it and runs frames until delays and durations are over.
 */
#include "ui/transitions/transitions.h"

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "support/engine_test.h"
#include "ui/transitions/instant_nodes.h"
#include "ui/transitions/transition_director.h"

namespace glintrove {
namespace {

class Transitions : public EngineTest {
protected:
    // Appends an end node to the chain as it stands, so a call between two nodes counts the moment
    // between them.
    void CountEnds() {
        set.Then<EndNode>().onSetComplete.Add({&target, [this] { ++ends; }});
    }
    void Play() { director.StartTransitionSetByName("Popup"); }

    Object& target = Object::Create("Target");
    TransitionDirector& director = Instantiate(Make<TransitionDirector>());
    NodeSet& set = director.AddSet("Popup");
    int ends = 0;
};

TEST_F(Transitions, InstantNodesRunInsideTheCallAndDelaysEndWithTheirObject) {
    set.Then<SetActiveNode>(target).setActive = false;
    CountEnds();
    set.Then<EventNode>().delay = 0.5F;
    CountEnds();
    director.StartTransitionSetByName("popup");
    Play();
    EXPECT_EQ(std::tuple(target.IsActive(), ends), std::tuple(false, 1));
    Frames(32);
    EXPECT_EQ(ends, 2);

    Play();
    // Switching the director off drops the pending delay, and switching it on again does not
    // resume it, so this play adds just the end before the delay.
    director.SetActive(false);
    director.SetActive(true);
    Frames(60);
    EXPECT_EQ(ends, 3);
}

TEST_F(Transitions, TheStartValueHoldsThroughTheDelayAndKillingMayComplete) {
    auto& grow = set.Then<ScaleTransition>(target);
    grow.isSetStartValue = true;
    grow.endScale = Vec3(2);
    grow.duration = 0.3F;
    grow.transitionStartDelay = 0.2F;
    CountEnds();
    Play();
    Frames(10);
    EXPECT_EQ(target.localScale.x, 0);
    Frames(11);
    // The growth from 0 to 2 is about half done. Killing without completing leaves the scale near
    // 1 and runs no end node; killing with completion jumps to 2 and runs it within the call.
    director.KillTransitionSetByName("Popup", false);
    Frames(60);
    EXPECT_NEAR(target.localScale.x, 1, 0.2);
    EXPECT_EQ(ends, 0);

    Play();
    director.KillTransitionSetByName("Popup", true);
    EXPECT_EQ(std::tuple(target.localScale.x, ends), std::tuple(2, 1));
}

TEST_F(Transitions, RelativeMovesAddUpAndTurnsTakeTheShortWay) {
    auto& move = set.Then<LocalMoveTransition>(target);
    move.isRelative = move.hasRectLayout = true;
    move.endPosition = {0, 100};
    // Hung on the head of the set, the turn does not wait for the move. A turn to 350 degrees goes
    // 10 degrees backwards, and the second play finds it already there.
    set.After<RotateTransition>(set.Head(), target).endRotate = {0, 0, 350};
    for (int i = 0; i < 2; ++i) {
        Play();
        Frames(62);
    }
    EXPECT_EQ(target.anchoredPosition, Vec2(0, 200));
    EXPECT_FLOAT_EQ(target.localEulerAngles.z, -10);
}

TEST_F(Transitions, AFadeFinishesOnceForEachGraphic) {
    Object& first = Instantiate(Make<Image>()).GetObject();
    Object& second = Instantiate(Make<Image>()).GetObject();
    set.Then<AlphaTransition>(first, target, second).endAlpha = 0.5F;
    CountEnds();
    Play();
    Frames(62);
    // The node was given three objects, but the target has no graphic, so two ends are counted.
    EXPECT_EQ(std::tuple(second.Get<Image>()->color.a, ends), std::tuple(0.5F, 2));
    EXPECT_EQ(set.baseNodeList[1]->GetNodeTypeName(), "Alpha Transition");
}

}  // namespace
}  // namespace glintrove
