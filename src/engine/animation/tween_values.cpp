/*
 * Turns values into tweens of two kinds: `Property` drives a getter and setter toward a target,
 * while `Wobble` walks a field through a list of offsets and back to where it was. `Punch` and
 * `Shake` compute such lists. Both kinds split their work in two: a function that receives the
 * options and prepares a run, and the function it returns, which applies progress `t`.
 */
#include "engine/animation/tween.h"
#include "engine/scene/random.h"
#include "engine/scene/shared.h"

namespace glintrove {
namespace {

/// Shakes draw from their own generator, so that looks never change the course of a seeded game.
struct ShakeRandom : Random {};

// Truncates, so 10 swings a second for 0.35 seconds give 3. The floor of 2 leaves the callers,
// which size their lists as count - 1, at least one offset.
int SwingCount(int vibrato, float seconds) {
    return std::max(static_cast<int>(vibrato * seconds), 2);
}

template <class Value>
Value Snapped(const Value& value, const Tween::Options& options) {
    // Has to be `if constexpr`: the rounding branch is then not instantiated for `Color`.
    if constexpr (std::is_same_v<Value, Color>) {
        return value;
    } else {
        return options.isSnapping ? glm::round(value) : value;
    }
}

}  // namespace

std::vector<Vec3> Punch::Offsets(Vec3 punch, float seconds) const {
    const int count = SwingCount(vibrato, seconds);
    std::vector<Vec3> offsets(count - 1);
    for (int i = 0; i < count - 1; ++i) {
        // With 4 swings, elasticity 0.5 and a punch of 8, the offsets are 8, -3 and 4.
        const float strength = 1 - static_cast<float>(i) / count;
        offsets[i] = punch * strength * (i % 2 == 0 ? 1 : -Clamp01(elasticity));
    }
    return offsets;
}

std::vector<Vec3> Shake::Offsets(Vec3 strength, float seconds) const {
    Random& random = Shared<ShakeRandom>();
    const int count = SwingCount(vibrato, seconds);
    std::vector<Vec3> offsets(count - 1);
    float angle = random.Range(0.0F, 360.0F);
    for (int i = 0; i < count - 1; ++i) {
        // Turns about half a circle each time; with a `randomness` of 0 the shake stays on one
        // line.
        angle += 180 + random.Range(-randomness, randomness);
        const Vec3 direction(std::cos(Radians(angle)), std::sin(Radians(angle)), i % 2 == 0 ? 1 : -1);
        offsets[i] = direction * strength * (fadeOut ? 1 - static_cast<float>(i) / count : 1);
    }
    return offsets;
}

template <class Value>
Tween Tween::Property(const Tracked* owner, std::function<Value()> get, std::function<void(Value)> set, Value to,
                      float seconds) {
    return {owner, seconds, [get = std::move(get), set = std::move(set), to](const Options& options) {
                // Read when the options arrive, not when the tween is built, so the start is the
                // value of that moment.
                const Value from = get();
                const Value end = options.isRelative ? from + to : to;
                // At exactly 1 the end itself is written, free of interpolation error.
                return [=](float t) { set(Snapped(t == 1 ? end : Lerp(from, end, t), options)); };
            }};
}

template <class Value>
Tween Tween::Wobble(const Tracked* owner, Value& field, std::vector<Vec3> offsets, float seconds) {
    // The zeros at both ends start and finish the wobble at rest, and guarantee the two points
    // that the index arithmetic below needs.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    // Only the change of the offset is written, so wobbles that overlap still leave the field where it was.
    const auto begin = [&field, offsets = std::move(offsets)](const Options& options) {
        return [&field, offsets, options, shown = Value(0)](float t) mutable {
            const float place = Clamp01(t) * (offsets.size() - 1);
            // With 5 points, `t` = 0.625 gives place 2.5, halfway from point 2 to 3. At `t` = 1
            // the cap picks index 3, so that index + 1 stays inside the list.
            const size_t index = std::min(static_cast<size_t>(place), offsets.size() - 2);
            const Vec3 offset = Lerp(offsets[index], offsets[index + 1], Evaluate(Ease::InOutSine, place - index));
            const Value next = Snapped(Value(offset), options);
            field += next - shown;
            shown = next;
        };
    };
    return Tween(owner, seconds, begin).Eased(Ease::Linear);
}

// The templates are defined in this source file, so another value type needs its own line here to
// link.
template Tween Tween::Property(const Tracked*, std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::Property(const Tracked*, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Tween::Property(const Tracked*, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Tween::Property(const Tracked*, std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween Tween::Wobble(const Tracked*, Vec2&, std::vector<Vec3>, float);
template Tween Tween::Wobble(const Tracked*, Vec3&, std::vector<Vec3>, float);

Tween Tween::Number(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Property<float>(
        owner, [from] { return from; }, std::move(apply), to, seconds);
}

}  // namespace glintrove
