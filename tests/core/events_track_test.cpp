/*
 * A track of events calls methods by name when the timeline's position passes the start or the end
 * of a clip, and the tests move that position frame by frame. A component on the stage adds a
 * letter to a string for each call, small for the clip's handlers and capital for the track's, so
 * one string shows what fired, in which frame and in which order.
 */
#include "core/timeline/events_track.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/expected_errors.h"

namespace glintrove {
namespace {

struct Stage : Component, TimelineMethods {
    Callback<> FindMethod(std::string_view name) override {
        // Only names of one letter are found, so "missing" stands for a method that does not
        // exist.
        if (name.size() != 1) return {};
        return {this, [this, letter = name.front()] { calls += letter; }};
    }

    std::string calls;
};

class EventsTrackTest : public EngineTest {
protected:
    EventsTrackTest() {
        track.trackTargetObject = &stage.GetObject();
        // The clip runs from 1 to 2.
        track.clips = {{1, 2, &stage.GetObject(), "Stage.a", "Stage.b", "Stage.A", "Stage.B"}};
        track.Begin();
    }

    /// The calls of each frame, followed by a bar.
    std::string Play(std::initializer_list<float> positions) {
        for (const float position : positions) {
            track.ProcessFrame(position);
            stage.calls += '|';
        }
        // Empties the record, so each call of Play gives its own frames only. The track keeps its
        // position.
        return std::exchange(stage.calls, "");
    }

    Stage& stage = Object::Create("stage").Add<Stage>();
    EventsTrack track;
};

TEST_F(EventsTrackTest, FiresWhenThePositionMovesForwardPastABoundary) {
    // A boundary fires once the position is beyond it, not on it: nothing at 1, then a and A at
    // 1.5.
    EXPECT_EQ(Play({0.5, 1, 1.5, 2, 2.5}), "||aA||bB|");
    // Going back from 2.5 to 0.5 fires nothing, and a jump over the whole clip fires start before
    // end in one frame.
    EXPECT_EQ(Play({0.5, 3}), "|aAbB|");
}

TEST_F(EventsTrackTest, ACallbackThatIsSwitchedOffAndOnBindsAgain) {
    EXPECT_EQ(Play({3, 0}), "aAbB||");
    // Without the clip's events a and b fall silent, and "None" takes B away, which leaves A.
    track.clips[0].enableClipEvents = false;
    track.clips[0].trackEventHandler_ClipEnd = "None";
    EXPECT_EQ(Play({3, 0}), "A||");
    track.clips[0].enableClipEvents = true;
    track.clips[0].trackEventHandler_ClipEnd = "Stage.B";
    EXPECT_EQ(Play({3}), "aAbB|");
}

TEST_F(EventsTrackTest, ABadNameIsReportedOnceAndKeepsTheEarlierBinding) {
    Play({0});
    // The last dot parts the method from the behaviour, so "Other.Type.a" looks for "Other.Type".
    for (const auto& [name, message] :
         std::map<std::string, std::string>{{"nopoint", "Unable to parse callback method: nopoint"},
                                            {"Other.Type.a", "Unable to find target behaviour: Other.Type"},
                                            {"Stage.missing", "Stage.missing"}}) {
        const ExpectedError error(message);
        track.clips[0].clipEventHandler_ClipStart = name;
        Play({0});
    }
    // After three bad names the start still calls a, the method bound before them.
    EXPECT_EQ(Play({1.5}), "aA|");
}

TEST_F(EventsTrackTest, ATimelinePlaysItToItsEnd) {
    Timeline& timeline = stage.GetObject().Add<Timeline>();
    // The timeline gets a copy of the track, with its clip.
    timeline.tracks.push_back(std::make_unique<EventsTrack>(track));
    // Enough frames to take the timeline past the clip's end at 2.
    Frames(130);
    EXPECT_EQ(stage.calls, "aAbB");
    EXPECT_FALSE(timeline.IsPlaying());
}

}  // namespace
}  // namespace glintrove
