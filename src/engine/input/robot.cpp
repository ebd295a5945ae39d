/*
 * Feeds scripted input to the engine and looks up scene objects by name or text. Each action is
 * pushed and followed by one frame, so a caller can check the result as soon as the method
 * returns, provided nothing else was queued. Whatever takes time goes through `Frames`, which
 * decides whether to wait for the clock.
 */
#include "engine/input/robot.h"

#include <thread>

#include "engine/engine.h"
#include "engine/input/event_system.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/selectable.h"

namespace glintrove {
namespace {

int FramesIn(float seconds) {
    // The cap keeps the result within `int`: a day at 60 frames per second is 5,184,000 frames.
    constexpr float LONGEST = 24 * 60 * 60;
    return RoundToInt(std::clamp(seconds, 0.0F, LONGEST) * FRAMES_PER_SECOND);
}

void CollectActive(Object& object, std::vector<Object*>& all) {
    if (!object.IsActive()) return;
    all.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) CollectActive(object.Child(i), all);
}

// The last part of a path must be the object's own name, and the parts before it must be found in
// order among its ancestors, with any number of levels between. `Menu/Play` matches a `Play` in a
// `Panel` in a `Menu`.
bool Matches(const Object& object, std::string_view name) {
    const size_t slash = name.rfind('/');
    if (object.name != name.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (Matches(*above, name.substr(0, slash))) return true;
    }
    return false;
}

template <class Predicate>
std::vector<Object*> Select(const Predicate& matches) {
    std::vector<Object*> found = Robot::ActiveObjects();
    std::erase_if(found, [&](const Object* object) { return !matches(*object); });
    return found;
}

}  // namespace

void Robot::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // In real time `due` grows from its last value, so the time lost to a slow frame is caught
        // up. Otherwise it starts from now, and a wait happens just while a service is busy.
        if (!isRealTime) due = std::chrono::steady_clock::now();
        due += std::chrono::nanoseconds(1'000'000'000 / FRAMES_PER_SECOND);
        if (isRealTime || engine.IsBusy()) engine.WaitUntil(due);
        engine.Frame();
        if (afterFrame) afterFrame();
    }
}

void Robot::Step(float seconds) {
    Frames(FramesIn(seconds));
}

bool Robot::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after the last, so zero seconds tests it
    // once and runs no frame.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        Frames();
    }
    return true;
}

void Robot::Act(Input::Action action) {
    Shared<Input>().Push(std::move(action));
    Frames();
}

void Robot::Tap(Vec2 point) {
    Act(Input::Move{point});
    Act(Input::Press{});
    Act(Input::Release{});
}

void Robot::Tap(const Object& object) {
    Tap(object.CanvasBounds().Centre());
}

void Robot::Drag(Vec2 from, Vec2 to, float seconds) {
    Act(Input::Move{from});
    Act(Input::Press{});
    // At least one move, so that the pointer arrives even when the time is zero. The last step's
    // fraction is 1, which gives `to`.
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) Act(Input::Move{Lerp(from, to, static_cast<float>(step) / steps)});
    Act(Input::Release{});
}

void Robot::Type(const std::string& text) {
    Act(Input::Text{text});
}

void Robot::Press(Key key) {
    Act(key);
}

std::vector<Object*> Robot::ActiveObjects() {
    std::vector<Object*> all;
    for (Object* root : Shared<World>().Roots()) CollectActive(*root, all);
    return all;
}

std::vector<Object*> Robot::FindByName(std::string_view name) {
    return Select([&](const Object& object) { return Matches(object, name); });
}

std::vector<Object*> Robot::FindByText(std::string_view text) {
    std::vector<Object*> exact = Select([&](const Object& object) { return TextOf(object) == text; });
    if (!exact.empty()) return exact;
    return Select([&](const Object& object) { return TextOf(object).find(text) != std::string::npos; });
}

std::string Robot::TextOf(const Object& object) {
    const Label* label = object.Get<Label>();
    return label && label->IsRunning() ? WithoutTags(label->text) : "";
}

// True when a press at the object's centre goes to the handler the object itself belongs to, or to
// something inside the object. Another target lying on top, or a control that is not interactable,
// puts it out of reach.
bool Robot::IsWithinReach(const Object& object) {
    const Object* target = EventSystem::PressTargetAt(object.CanvasBounds().Centre());
    if (!target) return false;
    const bool isPartOfTarget =
        object.IsBelow(*target) && object.GetInParents<PointerHandler>() == target->Get<PointerHandler>();
    const Selectable* control = target->Get<Selectable>();
    return (isPartOfTarget || target->IsBelow(object)) && (!control || control->IsInteractable());
}

}  // namespace glintrove
