#pragma once

#include "engine/math.h"
#include "platform/log.h"

namespace glintrove {

/// Log lines and debug lines for a developer. The lines are drawn in world units over the scene, for `duration`
/// seconds of real time, or for one frame when it is 0 or less.
class DebugHelper {
public:
    template <class Message>
    static void Log(const Message& message) {
        glintrove::Log::Info("{}", message);
    }
    template <class Message>
    static void LogWarning(const Message& message) {
        glintrove::Log::Warn("{}", message);
    }
    template <class Message>
    static void LogError(const Message& message) {
        glintrove::Log::Error("{}", message);
    }

    /// Two lines of unit arms through `position`, one up and down, one left and right.
    static void DrawCross(Vec3 position, Color color, float duration);
    static void DrawLine(Vec3 start, Vec3 end, Color color, float duration);
    static void DrawRay(Vec3 start, Vec3 direction, Color color, float duration);

    /// The lines that will still be drawn, the one-frame ones included until their frame is over.
    static size_t ShownLineCount();
};

}  // namespace glintrove
