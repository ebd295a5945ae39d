/*
 * Feeds the input handler one action per frame and checks when it reports a slide to either side.
 */
#include "match/input_handler.h"

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

using InputHandlerTest = EngineTest;

TEST_F(InputHandlerTest, EachSlideIsReportedOnceATouchAndOnlyBeyondTheDistance) {
    const InputHandler::Event& event = InputHandler::CurrentEvent();
    const auto act = [&](Input::Action action) {
        Shared<Input>().Push(std::move(action));
        Frames();
    };
    const auto slidesAt = [&](float x) {
        act(Input::Move{{x, 0}});
        return std::string(event.slideLeft ? "left" : "") + (event.slideRight ? "right" : "");
    };

    act(Input::Move{{100, 0}});
    act(Input::Press{});
    EXPECT_TRUE(event.down && event.deltaPosition == event.position && event.lastDownPosition == Vec2());
    // The press was at 100, so 160 is exactly 60 away and not yet enough, while 161 is.
    EXPECT_EQ(slidesAt(160), "");
    EXPECT_EQ(slidesAt(161), "right");
    EXPECT_EQ(slidesAt(300), "");
    // Each direction has its own report: right is used up for this touch, left is not.
    EXPECT_EQ(slidesAt(0), "left");
    EXPECT_EQ(event.deltaPosition.x, 300);

    Shared<Input>().Cancel();
    Frames();
    EXPECT_TRUE(event.canceled && event.slideDistance == Vec2());
    act(Input::Move{{0, 0}});
    act(Input::Press{});
    // The cancel ended the old touch, so right can be reported again, now measured from 0.
    EXPECT_EQ(slidesAt(61), "right");
}

}  // namespace
}  // namespace glintrove
