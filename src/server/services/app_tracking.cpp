/*
 * Runs the usage session as a small state machine and relays events to the services. StartSession
 * leads from Init to Ready; LeaveSession and ResumeSession then switch between Ready and Paused,
 * and the session's length grows at each leave.
 */
#include "server/services/app_tracking.h"

#include "core/general_config.h"

namespace glintrove {

KOVATrackingService::KOVATrackingService()
    : trackingServerBaseURL(
          GeneralConfig::GetSettingAsString("Tracking.KOVA.TrackingServerBaseURL", "https://127.0.0.1")) {}

void AppTracking::StartSession(const std::string& user) {
    if (status != AppTrackingStatus::Init && user == userID) return ResumeSession();
    // Closes the former user's session while userID is still theirs. In Init or Paused it does
    // nothing, so no session is left twice.
    LeaveSession();
    userID = user;
    status = AppTrackingStatus::Ready;
    TrackSpecialEvent(SpecialEvent::StartSession);
    totalSessionLength = 0;
    currentSessionStartTime = DateTimeHelper::UtcNow();
}

void AppTracking::LeaveSession() {
    if (status != AppTrackingStatus::Ready) return;
    TrackSpecialEvent(SpecialEvent::LeaveSession);
    status = AppTrackingStatus::Paused;
    const auto active = DateTimeHelper::UtcNow() - currentSessionStartTime;
    // The cast drops the fraction of each active stretch: 90.7 and 10.6 seconds add up to 100.
    totalSessionLength += std::chrono::duration_cast<std::chrono::seconds>(active).count();
}

void AppTracking::ResumeSession() {
    if (status != AppTrackingStatus::Paused) return;
    status = AppTrackingStatus::Ready;
    TrackSpecialEvent(SpecialEvent::ResumeSession);
    currentSessionStartTime = DateTimeHelper::UtcNow();
}

void AppTracking::TrackEvent(const std::string& eventName, const TrackingParameters& parameters) {
    for (const auto& service : trackingServices) service->TrackEvent(eventName, parameters);
}

void AppTracking::TrackSpecialEvent(SpecialEvent eventType, const TrackingParameters& parameters) {
    for (const auto& service : trackingServices) service->TrackingSpecialEvent(eventType, parameters);
}

BaseTrackingService& AppTracking::AddService(std::unique_ptr<BaseTrackingService> service) {
    // The reference is to the service itself, not to its slot, so it stays valid when the vector
    // grows.
    BaseTrackingService& added = *trackingServices.emplace_back(std::move(service));
    // During a pause the newcomer hears a start and then a leave, so the next ResumeSession makes
    // sense to it too.
    if (status != AppTrackingStatus::Init) added.TrackingSpecialEvent(SpecialEvent::StartSession, {});
    if (status == AppTrackingStatus::Paused) added.TrackingSpecialEvent(SpecialEvent::LeaveSession, {});
    return added;
}

}  // namespace glintrove
