#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace glintrove {

class Label;

/// Shows the localized time left until a moment of server time, and a completion text from then on.
class TimerText : public Component {
public:
    /// Its own object's label unless set.
    Ref<Label> timerText;
    /// Optional; hidden while the count runs and shown at its end.
    Ref<Object> timerCompleteShowText;
    std::string timerCompleteText;

    /// Replaces any running count.
    void SetTargetTime(int64_t targetTs);

private:
    Routine CountDown(int64_t targetTs);

    RoutineHandle countDown;
};

}  // namespace glintrove
