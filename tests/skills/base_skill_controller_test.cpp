/*
 * Checks the two times a skill keeps, how long its effect lasts and how long its cooldown has
 * left.
 */
#include "skills/base_skill_controller.h"

#include "support/engine_test.h"

namespace glintrove {
namespace {

class BaseSkillControllerTest : public EngineTest {
protected:
    BaseSkillControllerTest() {
        controller.powerupSettings.duration = 1;
        // Has to follow the assignment, since this saved value is what GetDuration returns to
        // after an effect.
        controller.powerupSettings.StoreOriginalDuration();
    }

    BaseSkillController& controller = Instantiate(Make<BaseSkillController>());
};

TEST_F(BaseSkillControllerTest, ASecondCastRestartsTheCountdownAndOnlyItsCallbackRunsOnce) {
    std::string ends;
    controller.ApplyPowerup({&controller, [&] { ends += "first"; }});
    Frames(50);
    controller.ApplyPowerup({&controller, [&] { ends += "second"; }});
    // Does not stretch the cast already running, which still ends between 58 and 62 frames after
    // it began.
    controller.powerupSettings.duration = 9;
    Frames(58);
    EXPECT_TRUE(controller.isExisting);
    Frames(4);
    EXPECT_FALSE(controller.isExisting);
    controller.PowerupEnd();
    EXPECT_EQ(ends, "second");
    EXPECT_EQ(controller.GetDuration(), 1);
}

TEST_F(BaseSkillControllerTest, ACooldownIsOnlyEverRaised) {
    controller.SetUseCount(1);
    controller.SetCooldown(10);
    controller.DecCooldown(3);
    controller.SetCooldown(3);
    // 10 - 3 leaves 7, the lower 3 is ignored, and 7 / 10 = 0.7.
    EXPECT_FLOAT_EQ(controller.CooldownShare(), 0.7F);
    controller.DecCooldown(6);
    controller.SetCooldown(3);
    // With 7 - 6 = 1 left, 3 does raise the cooldown and becomes the new whole: 3 / 3 = 1.
    EXPECT_EQ(controller.CooldownShare(), 1);
    EXPECT_FALSE(controller.IsReady());
    controller.DecCooldown(5);
    EXPECT_TRUE(controller.IsReady());
}

}  // namespace
}  // namespace glintrove
