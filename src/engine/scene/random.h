#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace glintrove {

/// A pseudo-random generator that gives the same numbers for a seed everywhere. The game's is `Shared<Random>()`;
/// rules take one as an argument.
class Random {
public:
    explicit Random(uint64_t seed = 0) : state(seed) {}

    /// A whole number in [min, max); `min` when that is empty.
    int Range(int min, int max) {
        return max <= min ? min : static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{max} - min)));
    }

    /// A fraction in [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// A fraction in [0, 1].
    float Value() {
        constexpr uint64_t STEPS = (1 << 24) - 1;
        return static_cast<float>(Next() & STEPS) / STEPS;
    }

    /// One element of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

    template <class T>
    void Shuffle(std::vector<T>& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t Next() {  // SplitMix64
        uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    uint64_t state;
};

}  // namespace glintrove
