#include "engine/animation/ease.h"

#include <array>

#include "engine/math.h"

namespace glintrove {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float OVERSHOOT = 1.70158F;
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

float Elastic(float t) {
    constexpr float PERIOD = 0.3F;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / PERIOD);
}

float Bounce(float t) {
    // Four parabolas of the same curvature, each half as wide as the one before.
    const float time = (1 - t) * 2.75F;
    const auto hop = [time](float peak, float halfWidth) { return Quad(halfWidth) - Quad(time - peak); };
    return std::max({hop(0, 1), hop(1.5F, 0.5F), hop(2.25F, 0.25F), hop(2.625F, 0.125F)});
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);

    // After `Linear` come the families, each as in, out and in-out.
    constexpr std::array EASE_IN{Sine, Quad, Cubic, Back, Elastic, Bounce};
    const int index = static_cast<int>(ease) - 1;
    const auto in = EASE_IN.at(index / 3);
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace glintrove
