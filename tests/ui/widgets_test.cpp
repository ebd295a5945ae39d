/*
 * Checks labels that count down to a point in time or count up to a number, by reading their text
 * after a known number of frames.
 */
#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "support/engine_test.h"
#include "ui/widgets/count_down_label.h"
#include "ui/widgets/label_value_changer.h"
#include "ui/widgets/timer_text.h"

namespace glintrove {
namespace {

class Widgets : public EngineTest {
protected:
    Widgets() {
        // Universal time becomes the whole seconds of the test's real clock, so a target of 75
        // lies 75 seconds ahead. Real time also runs on while the time scale is 0.
        Time::SetUnixClock([] { return std::floor(Time::RealNow()); });
    }

    Label& label = Instantiate(Make<Label>());
};

TEST_F(Widgets, ASecondTargetInOneFrameReplacesTheFirstCount) {
    int done = 0;
    CountDownToUniverisalTime(label.GetObject(), 1, {&label, [&] { done += 10; }});
    CountDownToUniverisalTime(label.GetObject(), 75, {&label, [&] { ++done; }});
    Frames();
    EXPECT_EQ(label.text, "01:15 left");
    Time::SetScale(0);
    Frames(77 * FRAMES_PER_SECOND);
    EXPECT_EQ(std::tuple(done, label.IsActive()), std::tuple(1, false));
}

TEST_F(Widgets, ATimerEndsOnItsCompletionText) {
    auto& timer = label.GetObject().Add<TimerText>();
    timer.timerCompleteText = "Ready";
    timer.SetTargetTime(3700);
    // 3700 seconds are 1 hour, 1 minute and 40 seconds, and the text leaves the seconds out.
    EXPECT_EQ(label.text, "1h01m left");
    timer.SetTargetTime(2);
    Frames(3 * FRAMES_PER_SECOND);
    EXPECT_EQ(label.text, "Ready");
}

TEST_F(Widgets, ANumberCountsFromTheLastTargetAndSeesEveryUnit) {
    auto& changer = label.GetObject().Add<LabelValueChanger>();
    changer.SetValue(10, true);
    EXPECT_EQ(label.text, "10");
    changer.SetValue(14, true);
    Frames(6);
    EXPECT_EQ(label.text, "12");
    // A new target starts from the previous target, 14, and not from the 12 on show.
    changer.SetValue(123'456'789, true);
    EXPECT_EQ(label.text, "14");
    // Near this size neighbouring floats are 8 apart, so a count kept in single precision could
    // not tell the last two targets apart.
    changer.SetValue(123'456'790, true);
    Frames(4);
    EXPECT_EQ(label.text, "123456790");
}

}  // namespace
}  // namespace glintrove
