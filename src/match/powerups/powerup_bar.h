#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class BaseSkillController;
class PowerupButton;

/// The local player's active power-ups: their buttons, uses and cool-downs, and the casts that a press makes.
class PowerupBar final : public Component {
public:
    static Node View(PowerupBar& bar);

    /// Puts these on the buttons, in order. A player who is coming back gets the uses that the room says are left.
    void SetUp(const std::vector<BaseSkillController*>& actives, bool isRejoining);
    void StartCommonCooldown();

    /// Does nothing while that power-up cools down or is used up.
    void UseActivePowerup(int index);

    /// Null for a power-up that the player did not bring.
    PowerupButton* ButtonOf(const BaseSkillController& controller) const;

    void Update() override;

private:
    void StartCooldownsAfterUsing(PowerupButton& used);
    void SpendUse(PowerupButton& used);
    void StoreRemainingUses() const;
    void CoolDown();
    void RemindOfIdlePowerup();

    std::vector<Ref<PowerupButton>> sockets;
    /// The sockets that hold a power-up.
    std::vector<Ref<PowerupButton>> buttons;
    Ref<PowerupButton> shining;
    float powerupIdleTimer = 0;
};

}  // namespace glintrove
