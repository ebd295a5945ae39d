/*
 * Checks how a session's active seconds are added up under a replaced clock, and that a tracking
 * service started late receives the events that came before it.
 */
#include "server/services/app_tracking.h"

#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

struct Recorder : BaseTrackingService {
    void TrackingSpecialEvent(SpecialEvent type, const TrackingParameters&) override { heard.push_back(type); }
    std::vector<SpecialEvent> heard;
};

using AppTrackingTest = EngineTest;

TEST_F(AppTrackingTest, CountsActiveSecondsOnceAndCatchesALateServiceUp) {
    using enum SpecialEvent;
    double now = 0;
    Time::SetUnixClock([&] { return now; });
    AppTracking& tracking = *AppTracking::GetInstance();
    tracking.StartSession("ann");
    now = 90.7;
    tracking.LeaveSession();
    // Pausing after the session was left must not count the same 90.7 seconds again.
    engine.SetPaused(true);
    EXPECT_EQ(tracking.TotalSessionLength(), 90);

    // The start and the leave are already past here, so the recorder can hear of them only by a
    // replay.
    const Recorder& late = tracking.StartExternalService<Recorder>();
    tracking.StartSession("ann");
    // A change of player makes two events, a leave and then a start, and the total begins again at
    // 0.
    tracking.StartSession("bob");
    EXPECT_THAT(late.heard,
                testing::ElementsAre(StartSession, LeaveSession, ResumeSession, LeaveSession, StartSession));
    EXPECT_EQ(tracking.TotalSessionLength(), 0);
}

}  // namespace
}  // namespace glintrove
