#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Image;
class Label;
struct PowerupSettings;

/// The banner that slides in to tell a player who threw what at them, and then removes itself.
class ReceiveSkillPopupController final : public Component {
public:
    static Node View(ReceiveSkillPopupController& banner);

    void ShowReceiveSkillPopup(const PowerupSettings& settings, int casterSeat);

private:
    Routine Slide(std::string provokeSound);

    Ref<Object> characterIconParent;
    Ref<Image> background;
    Ref<Image> skillIcon;
    Ref<Label> text;
};

}  // namespace glintrove
