#pragma once

#include "skills/base_skill_controller.h"

namespace glintrove {

// A defence runs on its owner until its time is up or it has taken one debuff.

/// Ends the next debuff.
class GuardController final : public BaseSkillController {
public:
    void ApplyPowerup(Callback<> onEnd) override;
    void GuardSkill(BaseSkillController& incoming);
};

/// Ends the next debuff and throws it back.
class Reflection1Controller final : public BaseSkillController {
public:
    /// Scales the duration of what is thrown back.
    float effectiveness = 1;

    void ApplyPowerup(Callback<> onEnd) override;
    void ReflectionEvent(BaseSkillController& incoming, int reflectionTargetSeat);
};

/// The older skills' reflection, which lasts the whole match and throws at every other seat.
class Reflection2Controller final : public BaseSkillController {
public:
    float effectiveness = 1;

    void ApplyPowerup(Callback<> onEnd) override;
    void ReflectionEvent(BaseSkillController& incoming);
};

// These are in effect for their duration and do nothing more.
class PurifyController final : public BaseSkillController {};
class AbsorbScore2Controller final : public BaseSkillController {};
class GuardCommonController final : public BaseSkillController {};
class GuardCommonRareController final : public BaseSkillController {};
class GuardRareController final : public BaseSkillController {};
class GuardEpicController final : public BaseSkillController {};

}  // namespace glintrove
