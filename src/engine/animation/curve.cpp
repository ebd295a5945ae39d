/*
 * Finds the keys on either side of a time and blends their values by the later key's ease.
 */
#include "engine/animation/curve.h"

#include "engine/math.h"

namespace glintrove {

float Curve::At(float time) const {
    if (keys.empty()) return 0;
    // A time equal to a key's counts as past it, so a jump takes effect exactly then.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *std::prev(next);
    if (next == keys.end() || next->isJump) return last.value;
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace glintrove
