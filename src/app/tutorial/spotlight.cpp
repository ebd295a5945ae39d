/*
 * Keeps an overlay aligned with live controls on the screens beneath it. `Control` turns a path
 * into a lookup that runs afresh whenever it is called. `Spotlight` joins the bounds of its
 * targets into one window, lays four shades around it and moves the speech box away from it, while
 * `StandIn` follows a single button. Both work from the current bounds in each `LateUpdate`, so a
 * control that moves, resizes or vanishes need not tell them.
 */
#include "app/tutorial/spotlight.h"

#include "core/string_extensions.h"
#include "engine/scene/world.h"

namespace glintrove {
namespace {

constexpr float WINDOW_MARGIN = 14;
constexpr Rect SPEECH_AREA = {CANVAS.x + 30, CANVAS.y + 24, CANVAS.width - 60, CANVAS.height - 170};
/// Where in its area the speech box may stand, the best place first.
constexpr Vec2 SPEECH_PLACES[] = {BOTTOM, TOP, BOTTOM_LEFT, BOTTOM_RIGHT, TOP_LEFT, TOP_RIGHT};
/// Below this height there is no room for the hand under a button.
constexpr float LOWEST_ROOM_FOR_POINTER = CANVAS.y + 110;

Object* ActiveDescendant(const Object& parent, const std::string& name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.Child(i);
        if (!child.IsActive()) continue;
        if (Object* found = child.name == name ? &child : ActiveDescendant(child, name)) return found;
    }
    return nullptr;
}

void Cover(Object& object, const Rect& area) {
    object.anchoredPosition = area.Centre();
    object.sizeDelta = area.Size();
}

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.width * rect.height;
}

}  // namespace

Target Control(const std::string& path) {
    return [names = Split(path, '/')] {
        Object* found = Shared<World>().FindNamed(names.front());
        // Each further name may sit at any depth below the one before. The first match is kept; no
        // other is tried if a later name is missing beneath it.
        for (size_t i = 1; found && i < names.size(); ++i) found = ActiveDescendant(*found, names[i]);
        return found;
    };
}

Rect Spotlight::Window() const {
    Rect window;
    for (const Target& target : targets) {
        const Object* object = target();
        if (!object) continue;
        const Rect bounds = object->CanvasBounds().Inset(-WINDOW_MARGIN).Intersection(CANVAS);
        window = window.IsEmpty()
                     ? bounds
                     : Rect::Between(glm::min(window.Min(), bounds.Min()), glm::max(window.Max(), bounds.Max()));
    }
    return window.IsEmpty() ? Rect() : window;
}

void Spotlight::LateUpdate() {
    const Rect window = Window();
    const Vec2 low = window.Min();
    const Vec2 high = window.Max();
    // The side shades take the full height and the other two only the window's width, so they do
    // not overlap and the dimming is not doubled at the corners.
    Cover(*shades[0], Rect::Between(CANVAS.Min(), {low.x, CANVAS.Max().y}));
    Cover(*shades[1], Rect::Between({high.x, CANVAS.y}, CANVAS.Max()));
    Cover(*shades[2], Rect::Between({low.x, CANVAS.y}, {high.x, low.y}));
    Cover(*shades[3], Rect::Between({low.x, high.y}, {high.x, CANVAS.Max().y}));
    frame->SetActive(!window.IsEmpty());
    Cover(*frame, window);
    if (speech) PlaceSpeech(window);
}

void Spotlight::PlaceSpeech(const Rect& window) const {
    const Vec2 size = speech->Size();
    const Rect centres = SPEECH_AREA.Inset({size.x / 2, size.y / 2});
    const auto hidden = [&](Vec2 place) {
        // Rounding makes overlaps of less than half a unit tie at 0, and `min_element` keeps the
        // first of equals, so the order of `SPEECH_PLACES` decides between them.
        return std::round(Area(Rect::Around(centres.At(place), size).Intersection(window)));
    };
    speech->anchoredPosition = centres.At(*std::ranges::min_element(SPEECH_PLACES, {}, hidden));
}

Button* StandIn::Covered() const {
    const Object* object = target();
    Button* button = object ? object->Get<Button>() : nullptr;
    return button && button->IsInteractable() ? button : nullptr;
}

void StandIn::LateUpdate() {
    const Button* button = Covered();
    const Rect bounds = button ? button->GetObject().CanvasBounds().Intersection(CANVAS) : Rect();
    Cover(GetObject(), bounds);
    pointer->SetActive(button != nullptr);
    // A button whose lower edge is 150 above the canvas's has the hand below it; at 60 the hand
    // goes above the button, turned over.
    const bool pointsUp = bounds.y > LOWEST_ROOM_FOR_POINTER;
    pointer->anchorMin = pointer->anchorMax = pointsUp ? BOTTOM : TOP;
    pointer->localEulerAngles.z = pointsUp ? 0 : 180;
}

}  // namespace glintrove
