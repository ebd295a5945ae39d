/*
 * Calls named methods of scene components as the play position passes the edges of clips. `Begin`
 * drops all bindings and returns to time 0. Each `ProcessFrame` then brings every clip's bindings
 * in line with its settings before it fires the edges passed since the last position. A name is
 * bound by finding the component by type and asking its `TimelineMethods` for the method.
 */
#include "core/timeline/events_track.h"

#include <strings.h>

#include <stdexcept>

namespace glintrove {
namespace {

Component* FindBehaviour(const Object* target, std::string_view typeName) {
    if (!target) return nullptr;
    for (const auto& owned : target->Components()) {
        Component& component = *owned;
        // `typeid` on the reference yields the actual class, so the name of a base class does not
        // match. The first match wins.
        if (TypeName(typeid(component)) == typeName) return &component;
    }
    return nullptr;
}

Callback<> BindMethod(const std::string& name, const Object* target) {
    // The last point divides the name, so the type part may contain points itself. "Shop.Open"
    // gives "Shop" and "Open", while "Open", ".Open" and "Shop." are refused.
    const size_t point = name.rfind('.');
    if (point == std::string::npos || point == 0 || point + 1 == name.size()) {
        throw std::runtime_error("Unable to parse callback method: " + name);
    }
    const std::string typeName = name.substr(0, point);
    Component* behaviour = FindBehaviour(target, typeName);
    if (!behaviour) throw std::runtime_error("Unable to find target behaviour: " + typeName);

    // A component that does not implement `TimelineMethods` leaves `method` empty and ends in the
    // same error as an unknown method.
    auto* methods = dynamic_cast<TimelineMethods*>(behaviour);
    Callback<> method = methods ? methods->FindMethod(name.substr(point + 1)) : nullptr;
    if (!method) throw std::runtime_error("Unable to find callback method: " + name);
    return method;
}

}  // namespace

void EventsClipBehaviour::Delegate::Update(bool isEnabled, const std::string& newName, Object* target) {
    if (!isEnabled || newName.empty() || strcasecmp(newName.c_str(), "none") == 0) {
        *this = {};
    } else if (newName != name) {
        // Stored before the binding is tried: if that throws, the next frame sees an unchanged
        // name and does not throw again.
        name = newName;
        action = BindMethod(name, target);
    }
}

void EventsClipBehaviour::UpdateDelegates(const EventsClip& clip, Object* trackTarget) {
    // A throw skips the updates below it for this call; the next call gets past the failed name
    // and reaches them.
    clipStart.Update(clip.enableClipEvents, clip.clipEventHandler_ClipStart, clip.targetObject);
    clipEnd.Update(clip.enableClipEvents, clip.clipEventHandler_ClipEnd, clip.targetObject);
    trackStart.Update(clip.enableTrackEvents, clip.trackEventHandler_ClipStart, trackTarget);
    trackEnd.Update(clip.enableTrackEvents, clip.trackEventHandler_ClipEnd, trackTarget);
}

void EventsClipBehaviour::FireStart() const {
    clipStart.action();
    trackStart.action();
}

void EventsClipBehaviour::FireEnd() const {
    clipEnd.action();
    trackEnd.action();
}

float EventsTrack::Length() const {
    float length = 0;
    for (const EventsClip& clip : clips) length = std::max(length, clip.clipEndTime);
    return length;
}

void EventsTrack::Begin() {
    behaviours.assign(clips.size(), {});
    currentTime = 0;
}

void EventsTrack::ProcessFrame(float time) {
    // The number of clips may have changed since `Begin`; bindings are kept by index.
    behaviours.resize(clips.size());
    const float before = std::exchange(currentTime, time);
    // The start of the range counts and its end does not, so no moment fires in two successive
    // frames. Going from 0.9 to 1.0 and then to 1.1, a moment at 1.0 fires in the second step
    // only. A move backward fires nothing.
    const auto hasPassed = [&](float moment) { return before <= moment && moment < time; };
    for (size_t index = 0; index < clips.size(); ++index) {
        Guard(trackTargetObject, [&] { behaviours[index].UpdateDelegates(clips[index], trackTargetObject); });
        // The start is fired first, so a clip that lies within one frame still gets both calls in
        // order.
        if (hasPassed(clips[index].clipStartTime)) behaviours[index].FireStart();
        if (hasPassed(clips[index].clipEndTime)) behaviours[index].FireEnd();
    }
}

}  // namespace glintrove
