#pragma once

namespace glintrove {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The progress at time `t`; both run from 0 to 1, though the progress may overshoot on the way.
float Evaluate(Ease ease, float t);

}  // namespace glintrove
