#pragma once

#include <concepts>
#include <optional>

#include "engine/scene/component.h"

namespace glintrove {

/// Lets the number in its object's label count up or down to a new value. The first value is never animated.
class LabelValueChanger : public Component {
public:
    /// "{0}" takes the value.
    std::string stringFormat = "{0}";
    /// Seconds for a change; a small change of a whole number takes less.
    float animationTime = 1;

    void Awake() override;

    void SetValue(std::integral auto value, bool useAnimation) {
        ChangeTo(static_cast<double>(value), useAnimation, true);
    }
    void SetValue(float value, bool useAnimation) { ChangeTo(value, useAnimation, false); }
    /// Shows the last value asked for at once.
    void StopAnimation() { tweener.Kill(true); }

private:
    void ChangeTo(double value, bool useAnimation, bool isWhole);
    void Show(double value, bool isWhole) const;

    std::optional<double> targetValue;
    Tween tweener;
};

}  // namespace glintrove
