/*
 * Turns the frame's input into calls on the handlers of scene objects. `Dispatch` finds the object
 * under the pointer, updates the hover chain, then presses, drags or releases according to the
 * touch phase. `Press` remembers the nearest pointer handler and the nearest drag handler, which
 * may be different objects; `Drag` and `Release` send to those two, wherever the pointer has gone
 * since.
 */
#include "engine/input/event_system.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/overlay.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/mask.h"

namespace glintrove {
namespace {

/// How far, in canvas units, a press may wander and still be a click.
constexpr float DRAG_THRESHOLD = 16;

template <class T>
T* RunningOn(const Object& object) {
    for (const auto& component : object.Components()) {
        if (T* found = component->IsRunning() ? dynamic_cast<T*>(component.get()) : nullptr) return found;
    }
    return nullptr;
}

template <class Handler>
Object* Nearest(Object* object) {
    while (object && !RunningOn<Handler>(*object)) object = object->Parent();
    return object;
}

template <class Handler, class Parameter, class Argument>
void Send(const Object* object, void (Handler::*hook)(Parameter), const Argument& argument) {
    // Indexed, with the size read anew each time, since a hook may add or remove components and so
    // invalidate iterators.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsRunning()) Guard(component, [&] { (handler->*hook)(argument); });
    }
}

bool Catches(const Object& object, Vec2 local, bool isInRect) {
    // A running collider replaces the rectangle test, so it can catch points outside the rectangle
    // and let through points inside it.
    if (const Collider* collider = RunningOn<Collider>(object)) isInRect = collider->ContainsLocal(local);
    if (!isInRect) return false;
    const Graphic* graphic = RunningOn<Graphic>(object);
    return (graphic && graphic->raycastTarget) || RunningOn<PointerHandler>(object) || RunningOn<DragHandler>(object);
}

// Children are tried before their parent and later siblings before earlier ones, so the topmost
// wins. The point is carried into each object's own space on the way down. A child can be hit
// outside its parent's rectangle unless the parent has a running `Mask`. Null from a masked or
// non-blocking branch lets the search go on to the siblings behind it.
Object* HitBelow(Object& object, const Rect& parentRect, Vec2 pointInParent) {
    if (!object.IsActive()) return nullptr;
    const Affine transform = object.TransformIn(parentRect);
    if (!transform.IsInvertible()) return nullptr;
    const Vec2 local = transform.Inverse()(pointInParent);
    const Rect rect = object.RectIn(parentRect);

    Object* hit = nullptr;
    for (int i = object.ChildCount() - 1; i >= 0 && !hit; --i) hit = HitBelow(object.Child(i), rect, local);
    if (!hit && Catches(object, local, rect.Contains(local))) hit = &object;
    if (!hit || (!rect.Contains(local) && RunningOn<Mask>(object))) return nullptr;
    const CanvasGroup* group = RunningOn<CanvasGroup>(object);
    return group && !group->blocksRaycasts ? nullptr : hit;
}

}  // namespace

Object* EventSystem::HitTest(Vec2 point) {
    if (!CANVAS.Contains(point)) return nullptr;
    const std::vector<Object*> roots = Shared<World>().Roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (Object* hit = HitBelow(**root, CANVAS, point)) return hit;
    }
    return nullptr;
}

Object* EventSystem::PressTargetAt(Vec2 point) {
    return Nearest<PointerHandler>(HitTest(point));
}

void EventSystem::Dispatch() {
    const Input& input = Shared<Input>();
    event.position = input.Pointer();
    event.delta = input.PointerDelta();
    // Under a resting pointer that is not pressed, what is hovered is left as it is.
    if (input.Touch() == TouchPhase::None && event.delta == Vec2(0) && input.Wheel() == Vec2(0)) return;

    event.hit = Shared<Overlay>().WantsPointer() ? nullptr : HitTest(event.position);
    UpdateHover();
    switch (input.Touch()) {
        case TouchPhase::Began: Press(); break;
        case TouchPhase::Moved: Drag(); break;
        case TouchPhase::Ended:
            // The pointer may have moved in the very frame that ends the touch. A press at (100,
            // 100) that is released at (130, 100) in one go is 30 units away, so it becomes a drag
            // here and not a click.
            if (event.delta != Vec2(0)) Drag();
            Release(true);
            break;
        case TouchPhase::Cancelled: Release(false); break;
        default: break;
    }
    if (input.Wheel() != Vec2(0)) Send(Nearest<DragHandler>(event.hit), &DragHandler::OnWheel, input.Wheel());
}

// Compares the old and new chains of ancestors and sends the exits before the enters. Moving
// between two buttons of one panel sends an exit to the first and an enter to the second; the
// panel is in both chains and hears nothing.
void EventSystem::UpdateHover() {
    std::vector<Ref<Object>> chain;
    for (Object* object = event.hit; object; object = object->Parent()) chain.emplace_back(object);
    const std::vector<Ref<Object>> before = std::exchange(hovered, chain);

    const auto isIn = [](const auto& list, const Object* object) {
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    for (const Object* object : before) {
        if (!isIn(chain, object)) Send(object, &PointerHandler::OnPointerExit, event);
    }
    for (const Object* object : chain) {
        if (!isIn(before, object)) Send(object, &PointerHandler::OnPointerEnter, event);
    }
}

void EventSystem::Press() {
    event.pressPosition = event.position;
    pressed = Nearest<PointerHandler>(event.hit);
    dragged = Nearest<DragHandler>(event.hit);
    Send(pressed, &PointerHandler::OnPointerDown, event);
    Send(dragged, &DragHandler::OnDragArmed, event);
}

void EventSystem::Drag() {
    if (!dragged) return;
    if (!isDragging) {
        if (glm::distance(event.position, event.pressPosition) < DRAG_THRESHOLD) return;
        isDragging = true;
        // The drag takes the press over from another object, which hears the release now and, with
        // `pressed` cleared, gets no click later.
        if (pressed != dragged) Send(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp, event);
        Send(dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(dragged, &DragHandler::OnDrag, event);
}

// Whether this is a click is settled before a hook runs, because `OnPointerUp` may change the
// scene. When nothing was pressed and nothing is hit, both sides are null and compare equal, and
// `Send` then does nothing.
void EventSystem::Release(bool mayClick) {
    const Ref<Object> target = std::exchange(pressed, nullptr);
    const bool wasDragging = std::exchange(isDragging, false);
    const bool isClick = mayClick && !wasDragging && target == Nearest<PointerHandler>(event.hit);
    Send(target, &PointerHandler::OnPointerUp, event);
    if (isClick) Send(target, &PointerHandler::OnPointerClick, event);
    if (wasDragging) Send(dragged, &DragHandler::OnEndDrag, event);
    dragged = nullptr;
}

}  // namespace glintrove
