#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/ease.h"

namespace glintrove {

struct Keyframe {
    float time = 0;
    float value = 0;
    /// How the curve gets here from the key before.
    Ease ease = Ease::InOutSine;
    /// Holds the value before until this key's time, instead of easing.
    bool isJump = false;
};

/// A number over time, through keys in order of time: `{{0, 0.5F}, {0.3F, 1, Ease::OutBack}}`.
/// It is level before its first key and after its last.
class Curve {
public:
    Curve(std::initializer_list<Keyframe> keys) : keys(keys) {}
    explicit Curve(std::vector<Keyframe> keys) : keys(std::move(keys)) {}

    float At(float time) const;
    float Length() const { return keys.empty() ? 0 : keys.back().time; }

private:
    std::vector<Keyframe> keys;
};

}  // namespace glintrove
