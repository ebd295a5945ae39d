#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace glintrove {

/// Moves `content` behind its parent's rectangle, the viewport, by drag and by wheel. It keeps no offset of its own:
/// the content's position is the truth, and anybody may set it.
class ScrollView final : public Component, public DragHandler {
public:
    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;
    /// Whether a released list glides on.
    bool inertia = true;
    /// The share of its speed that a glide keeps after a second.
    float decelerationRate = 0.135F;
    /// Whether it can be pulled past its ends, and springs back.
    bool isElastic = true;
    /// Of the content, in canvas units a second.
    Vec2 velocity;

    /// Thumbs in their tracks; either may be empty. Each is sized and placed along its parent to show the visible part.
    Ref<Object> horizontalScrollBar, verticalScrollBar;

    /// With the normalized position, after any frame in which the content has moved or changed its size.
    Event<Vec2> onValueChanged;

    Object& Viewport() const { return *content->Parent(); }
    bool IsDragging() const { return isDragging; }
    void StopMovement() { velocity = Vec2(0); }

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    /// Moves only along the axes that scroll.
    void SetNormalizedPosition(Vec2 position);

    void OnDisable() override;
    void LateUpdate() override;
    void OnDragArmed(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragging = false; }
    void OnWheel(Vec2 notches) override;

private:
    Vec2 Axes() const { return {horizontal, vertical}; }
    /// The anchored positions that the content may rest at.
    Rect Range() const;
    Vec2 Clamped(Vec2 position) const;
    void Glide();
    void PlaceThumb(Object& thumb, int axis) const;

    bool isDragging = false;
    Vec2 dragStartPointer, dragStartPosition;
    Vec2 lastPosition, lastSize;
};

}  // namespace glintrove
