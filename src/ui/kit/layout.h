#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/layout_group.h"

namespace glintrove {

// A group follows its children until it is given a size. Hidden children take no room.

NodeOf<LayoutGroup> Stack(LayoutGroup::Direction direction, float gap, int lineLength = 0);

template <class... Children>
NodeOf<LayoutGroup> Row(float gap, const Children&... children) {
    return Stack(LayoutGroup::Direction::Row, gap).Add(children...);
}

template <class... Children>
NodeOf<LayoutGroup> Column(float gap, const Children&... children) {
    return Stack(LayoutGroup::Direction::Column, gap).Add(children...);
}

template <class... Children>
NodeOf<LayoutGroup> Grid(int columns, float gap, const Children&... children) {
    return Stack(LayoutGroup::Direction::Row, gap, columns).Add(children...);
}

/// Gathers a group's children at a side or corner of it.
inline NodeOf<LayoutGroup> Flush(Vec2 side, NodeOf<LayoutGroup> group) {
    return group.Set(&LayoutGroup::alignment, side);
}

/// A child of a group that keeps its own place, such as a badge or a background.
template <class T>
NodeOf<T> Floating(NodeOf<T> node) {
    node.template With<IgnoreLayout>();
    return node;
}

/// One node for each index, made in order.
template <class Function>
std::vector<Node> Repeat(int count, Function&& make) {
    std::vector<Node> nodes;
    nodes.reserve(count);
    for (int index = 0; index < count; ++index) nodes.push_back(make(index));
    return nodes;
}

}  // namespace glintrove
