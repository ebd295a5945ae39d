#pragma once

#include <cstdint>
#include <functional>

namespace glintrove {

constexpr int FRAMES_PER_SECOND = 60;
constexpr float FRAME_SECONDS = 1.0F / FRAMES_PER_SECOND;

/// The engine's clocks. All but the calendar move by frames alone, so a run does not depend on the machine's speed.
class Time {
public:
    /// Game seconds since the start; they follow the time scale and stand still during a pause.
    static double Now();
    static float Delta();

    /// Seconds since the start that ignore the time scale and go on during a pause.
    static double RealNow();
    static float RealDelta() { return FRAME_SECONDS; }

    static int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);

    /// The calendar, in Unix seconds.
    static double UnixNow();
    static void SetUnixClock(std::function<double()> clock);

private:
    friend class Engine;

    static void AdvanceFrame();
    static void AdvanceRealTime(double seconds);
};

}  // namespace glintrove
