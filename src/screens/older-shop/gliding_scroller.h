#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace glintrove {

/// Moves its own object along one axis with the finger, and lets it glide on after a fling.
class GlidingScroller : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override { lerping &= !isPaused; }

protected:
    enum Axis { X, Y };

    explicit GlidingScroller(Axis axis) : axis(axis) {}

    /// The nearest anchored position that it may rest at.
    virtual float Clamp(float position) const = 0;
    /// `speed` is the share of the remaining way that it covers each frame.
    void GlideTo(float position, float speed);

private:
    float& Position() const { return GetObject().anchoredPosition[axis]; }

    Axis axis;
    /// The finger, and the object, when the drag began.
    float beginPos = 0, originPos = 0;
    float targetPos = 0;
    bool lerping = false;
    float lerpSpeed = 0;
};

}  // namespace glintrove
