#pragma once

#include <vector>

#include "engine/input/pointer_handler.h"
#include "engine/scene/object.h"

namespace glintrove {

/// Finds what is under the pointer and tells its handlers. Reached as `Shared<EventSystem>()`.
class EventSystem {
public:
    /// The topmost object that catches the pointer at a canvas point: one with a handler, or with a graphic that is a
    /// raycast target. Masks and canvas groups that do not block are heeded; opacity is not.
    static Object* HitTest(Vec2 point);

    /// The object whose `PointerHandler`s a press at that point would reach.
    static Object* PressTargetAt(Vec2 point);

    void Dispatch();

    /// The object that took the press in progress, if any.
    Object* Pressed() const { return pressed; }

private:
    void UpdateHover();
    void Press();
    void Drag();
    void Release(bool mayClick);

    PointerEvent event;
    std::vector<Ref<Object>> hovered;
    Ref<Object> pressed, dragged;
    bool isDragging = false;
};

}  // namespace glintrove
