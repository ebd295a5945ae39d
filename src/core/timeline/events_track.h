#pragma once

#include "engine/animation/timeline.h"

namespace glintrove {

/// Implemented by a component whose methods an `EventsTrack` may name.
class TimelineMethods {
public:
    virtual ~TimelineMethods() = default;

    /// Empty when it has no such method.
    virtual Callback<> FindMethod(std::string_view name) = 0;
};

/// A span of an `EventsTrack`. Each handler is "Type.Method", or empty or "none" for no call.
struct EventsClip {
    float clipStartTime = 0;
    float clipEndTime = 0;
    /// The clip's handlers are looked up here, and the track's on the track's target.
    Ref<Object> targetObject = {};
    std::string clipEventHandler_ClipStart = {};
    std::string clipEventHandler_ClipEnd = {};
    std::string trackEventHandler_ClipStart = {};
    std::string trackEventHandler_ClipEnd = {};
    bool enableClipEvents = true;
    bool enableTrackEvents = true;
};

/// The methods that a clip's handlers name, kept in step with its settings.
class EventsClipBehaviour {
public:
    /// Throws, once, for a name that cannot be bound; the method bound before stays.
    void UpdateDelegates(const EventsClip& clip, Object* trackTarget);

    void FireStart() const;
    void FireEnd() const;

private:
    struct Delegate {
        std::string name;
        Callback<> action;

        void Update(bool isEnabled, const std::string& newName, Object* target);
    };

    Delegate clipStart, clipEnd, trackStart, trackEnd;
};

/// Calls methods of scene objects whenever the play position moves forward past the start or the end of a clip.
class EventsTrack final : public TimelineTrack {
public:
    Ref<Object> trackTargetObject;
    std::vector<EventsClip> clips;

    float Length() const override;
    void Begin() override;
    void ProcessFrame(float time) override;

private:
    std::vector<EventsClipBehaviour> behaviours;
    float currentTime = 0;
};

}  // namespace glintrove
