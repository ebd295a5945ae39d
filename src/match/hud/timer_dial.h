#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class GameTimer;
class Image;
class Label;

/// The turn's remaining time as a ring around a number. It reddens and beats while time runs out.
class TimerDial final : public Component {
public:
    static Node View(TimerDial& dial);

    Ref<GameTimer> timer;
    /// Follows the number.
    std::string unit;

    void LateUpdate() override;

private:
    Ref<Image> timeBar;
    Ref<Label> timerText;
    int shownSeconds = -1;
};

}  // namespace glintrove
