#pragma once

#include "engine/math.h"
#include "engine/scene/ref.h"

namespace glintrove {

class Object;

/// Positions are on the canvas.
struct PointerEvent {
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// The topmost object under the pointer.
    Ref<Object> hit;
};

// A component with one of these interfaces makes its object catch the pointer over its rectangle (over its collider,
// if it has one), and also hears what lands on descendants that have no such handler themselves.

class PointerHandler {
public:
    /// Enter and exit reach every ancestor of what is under the pointer, whether or not it is pressed.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the press ends, and also when a drag takes it over.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    /// On the press, which may yet turn out to be a click.
    virtual void OnDragArmed(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(Vec2 /*notches*/) {}

protected:
    ~DragHandler() = default;
};

}  // namespace glintrove
