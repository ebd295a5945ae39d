/*
 * A half-open span of indexes: from 3 with a count of 4 covers 3 to 6, and `End()` is 7.
 */
#pragma once

#include <stdexcept>

namespace glintrove {

/// `count` consecutive indexes, starting at `from`.
struct IndexRange {
    int from = 0;
    int count = 0;

    int End() const { return from + count; }
    bool Contains(int index) const { return index >= from && index < End(); }

    int Last() const {
        // An empty range would otherwise give `from - 1`, which it does not contain.
        if (count == 0) throw std::logic_error("Empty range has no to()");
        return End() - 1;
    }

    bool operator==(const IndexRange&) const = default;
};

}  // namespace glintrove
