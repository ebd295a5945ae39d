#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace glintrove {

/// Counts its object's label down to a moment of server time, once per real second, and then hides the object.
class CountDownLabel : public Component {
public:
    /// "{0}" takes the time left.
    std::string format = "{0} left";

    /// Shows the object and replaces any running count; the first tick comes at the end of the frame.
    void SetTargetTime(int64_t targetTs, Callback<> onDone = {});
    void OnSpawned() override { loopRoutine.Stop(); }

private:
    Routine CountDown(int64_t targetTs, Callback<> onDone);

    RoutineHandle loopRoutine;
};

/// Starts a count on a label's object, which gets a `CountDownLabel` if it has none.
void CountDownToUniverisalTime(Object& label, int64_t targetTs, Callback<> onDone = {});

}  // namespace glintrove
