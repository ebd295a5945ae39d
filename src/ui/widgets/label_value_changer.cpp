/*
 * Shows a number in a label and animates it from the last target to the new one. ChangeTo drops
 * repeats, completes the running tween, and then either shows the value at once or tweens through
 * Show, which formats each step.
 */
#include "ui/widgets/label_value_changer.h"

#include <fmt/format.h>

#include <cmath>

#include "core/string_extensions.h"
#include "engine/widgets/label.h"
#include "platform/log.h"

namespace glintrove {
namespace {

constexpr double SECONDS_PER_UNIT = 0.05;

bool IsApproximately(double a, double b) {
    // The tolerance is relative: near 1000 a difference of about 0.001 still counts as equal,
    // while zero equals only zero.
    return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b));
}

}  // namespace

void LabelValueChanger::Awake() {
    if (!Get<Label>())
        Log::Error("No Text or RichText component found on: {}, LabelValueChanger wont function", GetObject().name);
}

void LabelValueChanger::ChangeTo(double value, bool useAnimation, bool isWhole) {
    if (targetValue && (isWhole ? value == *targetValue : IsApproximately(value, *targetValue))) return;
    StopAnimation();
    const std::optional<double> shown = std::exchange(targetValue, value);
    if (!useAnimation || !shown) return Show(value, isWhole);

    // A fraction shown before is cut off, so 2.7 counts from 2.
    const double from = isWhole ? std::trunc(*shown) : *shown;
    // With an animationTime of 1, a change of 4 takes 0.2 seconds, and from 20 on it takes the
    // full second.
    const auto stepwise = static_cast<float>(SECONDS_PER_UNIT * std::abs(value - from));
    const auto showAt = [this, from, value, isWhole](float t) { Show(std::lerp(from, value, t), isWhole); };
    tweener = Tween::Number(this, 0, 1, isWhole ? std::min(animationTime, stepwise) : animationTime, showAt)
                  .Eased(Ease::OutSine);
}

void LabelValueChanger::Show(double value, bool isWhole) const {
    const std::string number = isWhole ? std::to_string(static_cast<int64_t>(value)) : fmt::format("{:.7G}", value);
    if (auto* label = Get<Label>()) label->text = ReplaceAll(stringFormat, "{0}", number);
}

}  // namespace glintrove
