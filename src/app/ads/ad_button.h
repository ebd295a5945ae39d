#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace glintrove {

class AdTimer;
class Button;
class Label;

/// Makes a button follow a placement: it takes taps while a video may be watched, and else counts down the wait.
class AdButton final : public Component {
public:
    Ref<Button> button;
    Ref<Label> label;
    std::string defaultText = "WATCH AD";
    /// Set before the first frame.
    std::string advertisementId;

    void Start() override;
    /// Its screen calls this whenever it is shown.
    void UpdateState();

private:
    Routine CountTimer(const AdTimer* timer);

    RoutineHandle countdown;
};

}  // namespace glintrove
