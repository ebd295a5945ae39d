#pragma once

#include "engine/scene/component.h"
#include "platform/log.h"

namespace glintrove {

/// The developer's cheats, behind a small window over the scene.
class DebugFunctions : public Component {
public:
    /// The least level of the room client's own log lines, from this component's start.
    LogLevel netLogLevel = LogLevel::Error;

    /// Seats the computer in the waiting room now rather than after the countdown; only the master of a versus room
    /// can.
    static void FillAIForGame();
    /// Earns a won versus match's experience and rewards by reporting a match that nobody played. Stops quietly at
    /// the first refusal; the lobby then shows what the replies brought.
    static void GainEXP();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGui();
};

}  // namespace glintrove
