#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/scene/random.h"
#include "engine/scene/shared.h"

namespace glintrove {

/// A uniformly chosen element; an empty value for an empty list.
template <class T>
T GetRandomItem(const std::vector<T>& list) {
    return list.empty() ? T() : Shared<Random>().Pick(list);
}

template <class T, class Predicate>
T GetRandomItem(const std::vector<T>& list, Predicate predicate) {
    std::vector<T> matching;
    std::ranges::copy_if(list, std::back_inserter(matching), predicate);
    return GetRandomItem(matching);
}

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    Shared<Random>().Shuffle(list);
    return list;
}

/// Up to `count` of the values, each at most once, in random order.
template <class T>
std::vector<T> GetRandomItems(std::vector<T> values, int count) {
    Shuffle(values);
    values.erase(values.begin() + std::clamp(count, 0, static_cast<int>(values.size())), values.end());
    return values;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace glintrove
