/*
 * Gathers the active children into lines, measures lines and block, and then places each child by
 * its top left corner. Measuring comes first because the object's own size may follow from it, and
 * the spare room that `alignment` shares out depends on that size. Rows and columns share the code
 * through the axes `along` and `across`.
 */
#include "engine/widgets/layout_group.h"

namespace glintrove {
namespace {

struct Line {
    std::vector<Object*> members;
    Vec2 size;
};

bool Stretches(const Object& object, int axis) {
    return object.anchorMin[axis] != object.anchorMax[axis];
}

Vec2 FixedSize(const Object& object) {
    // On a stretched axis `sizeDelta` is not the child's size, so it counts as zero.
    return {Stretches(object, 0) ? 0 : object.sizeDelta.x, Stretches(object, 1) ? 0 : object.sizeDelta.y};
}

/// Puts the child's top left corner at `corner`, measured rightwards and downwards from its parent's.
void Place(Object& child, Vec2 corner) {
    // A child of 100 by 40 with a central pivot and its corner at (10, 20) gets (10, -20) + (50,
    // -20) = (60, -40).
    const Vec2 position = Vec2(corner.x, -corner.y) + (child.pivot - TOP_LEFT) * child.sizeDelta;
    for (const int axis : {0, 1}) {
        if (Stretches(child, axis)) continue;
        child.anchorMin[axis] = child.anchorMax[axis] = TOP_LEFT[axis];
        child.anchoredPosition[axis] = position[axis];
    }
}

}  // namespace

void LayoutGroup::Layout() {
    Object& object = GetObject();
    // Settled before `sizeDelta` is first written below, which would hide that it was zero.
    if (!hugs) {
        hugs = glm::bvec2(!Stretches(object, 0) && object.sizeDelta.x == 0,
                          !Stretches(object, 1) && object.sizeDelta.y == 0);
    }
    const int along = direction == Direction::Row ? 0 : 1, across = 1 - along;

    std::vector<Line> lines;
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        if (!child.IsActiveSelf() || child.Get<IgnoreLayout>()) continue;
        // A line has at least one member by the time this is checked, so a `lineLength` of 0 keeps
        // everything on one line.
        if (lines.empty() || std::ssize(lines.back().members) == lineLength) lines.emplace_back();
        Line& line = lines.back();
        line.size[along] += FixedSize(child)[along] + (line.members.empty() ? 0 : spacing[along]);
        line.size[across] = std::max(line.size[across], FixedSize(child)[across]);
        line.members.push_back(&child);
    }
    Vec2 block;
    for (const Line& line : lines) {
        block[along] = std::max(block[along], line.size[along]);
        block[across] += line.size[across] + (&line == &lines.front() ? 0 : spacing[across]);
    }
    for (const int axis : {0, 1}) {
        if ((*hugs)[axis]) object.sizeDelta[axis] = block[axis] + padding.Total()[axis];
    }

    // Alignment counts upwards and the pen downwards, hence the flipped y.
    const Vec2 bias(alignment.x, 1 - alignment.y);
    const Vec2 start = Vec2(padding.left, padding.top) + (object.Size() - padding.Total() - block) * bias;
    Vec2 pen = start;
    for (const Line& line : lines) {
        // Lines start level with the longest one, so a grid's shorter last line is not aligned on
        // its own.
        pen[along] = start[along];
        for (Object* child : line.members) {
            Vec2 corner = pen;
            corner[across] += (line.size[across] - FixedSize(*child)[across]) * bias[across];
            Place(*child, corner);
            pen[along] += FixedSize(*child)[along] + spacing[along];
        }
        pen[across] += line.size[across] + spacing[across];
    }
}

}  // namespace glintrove
