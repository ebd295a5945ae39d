#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class BaseSkillController;
class Button;
class Image;
class Label;

/// One power-up in the HUD, with its uses left and its cool-down; without a controller, an empty socket.
class PowerupButton final : public Component {
public:
    static Node View(PowerupButton& slot);

    Ref<BaseSkillController> controller;
    Ref<Button> button;

    /// Draws the controller's power-up and its uses left.
    void Refresh();
    /// A gleam reminds the player of a power-up that lies idle.
    void SetShining(bool shines);
    void ShowSkillUseEffect();
    void ShowSkillReadyEffect();
    /// On the canvas, where a tag about this power-up goes.
    Vec2 TagPosition() const;

    void LateUpdate() override;

private:
    void Flash(const std::string& sprite);

    Ref<Image> background;
    Ref<Image> icon;
    Ref<Image> coolDownEffect;
    Ref<Object> countBadge;
    Ref<Label> countText;
};

}  // namespace glintrove
