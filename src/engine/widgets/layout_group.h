#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace glintrove {

/// Places its object's active children in a row, a column or a grid, each at its own size. Along an axis that was
/// given no size, the object follows its children. A child that stretches across the group keeps doing so.
class LayoutGroup final : public Component {
public:
    enum class Direction { Row, Column };

    explicit LayoutGroup(Direction direction) : direction(direction) {}

    Direction direction;
    Vec2 spacing;
    Insets padding;
    /// Where the children gather when there is room to spare, and how they line up across the direction.
    Vec2 alignment = CENTRE;
    /// Above zero, a new row (or column) starts after that many children, which makes a grid.
    int lineLength = 0;

    void Layout() override;

private:
    /// Which axes follow the children; settled when it is first laid out.
    std::optional<glm::bvec2> hugs;
};

/// A child with this is left where it is by its parent's layout group.
class IgnoreLayout final : public Component {};

}  // namespace glintrove
