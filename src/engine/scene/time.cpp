/*
 * Keeps game time, real time and the frame count, which move only when told to, beside a
 * replaceable calendar clock. They live in `Shared<Clocks>()`, so a new engine starts again from
 * zero.
 */
#include "engine/scene/time.h"

#include <chrono>

#include "engine/scene/shared.h"

namespace glintrove {
namespace {

struct Clocks {
    double now = 0;
    double realNow = 0;
    int64_t frameCount = 0;
    float scale = 1;
    std::function<double()> unixNow = [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
};

}  // namespace

double Time::Now() {
    return Shared<Clocks>().now;
}

float Time::Delta() {
    return FRAME_SECONDS * Scale();
}

double Time::RealNow() {
    return Shared<Clocks>().realNow;
}

int64_t Time::FrameCount() {
    return Shared<Clocks>().frameCount;
}

float Time::Scale() {
    return Shared<Clocks>().scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, so game time never runs backwards.
    Shared<Clocks>().scale = std::max(scale, 0.0F);
}

double Time::UnixNow() {
    return Shared<Clocks>().unixNow();
}

void Time::SetUnixClock(std::function<double()> clock) {
    Shared<Clocks>().unixNow = std::move(clock);
}

void Time::AdvanceFrame() {
    Clocks& clocks = Shared<Clocks>();
    ++clocks.frameCount;
    // At scale 0.5 a frame adds 1/120 s here and 1/60 s to `realNow`.
    clocks.now += Delta();
    clocks.realNow += FRAME_SECONDS;
}

void Time::AdvanceRealTime(double seconds) {
    // Neither game time nor the frame count moves.
    Shared<Clocks>().realNow += seconds;
}

}  // namespace glintrove
