#pragma once

#include <map>

#include "core/date_time_helper.h"
#include "core/json/json_value.h"
#include "core/singleton.h"

namespace glintrove {

enum class SpecialEvent { StartSession = 1, LeaveSession, ResumeSession };

using TrackingParameters = std::map<std::string, JsonValue>;

/// Hears what `AppTracking` is told.
class BaseTrackingService {
public:
    virtual ~BaseTrackingService() = default;
    virtual void TrackingSpecialEvent(SpecialEvent /*eventType*/, const TrackingParameters& /*parameters*/) {}
    virtual void TrackEvent(const std::string& /*eventName*/, const TrackingParameters& /*parameters*/) {}
};

/// The built-in service. It knows its server's address and sends nothing.
struct KOVATrackingService : BaseTrackingService {
    KOVATrackingService();

    std::string trackingServerBaseURL;
};

/// Keeps the player's usage session, which rests while the game is paused, and passes events to the services.
class AppTracking : public Singleton<AppTracking> {
public:
    /// For the session's own user it only resumes.
    void StartSession(const std::string& user);
    void LeaveSession();
    void ResumeSession();
    void OnApplicationPause(bool isPaused) override { isPaused ? LeaveSession() : ResumeSession(); }

    void TrackEvent(const std::string& eventName, const TrackingParameters& parameters = {});
    void TrackSpecialEvent(SpecialEvent eventType, const TrackingParameters& parameters = {});

    /// A service that joins late hears the start, and the leave, that it missed.
    template <class Service>
    Service& StartExternalService() {
        return static_cast<Service&>(AddService(std::make_unique<Service>()));
    }

    const std::string& UserID() const { return userID; }
    /// Whole active seconds, up to the last leave.
    int64_t TotalSessionLength() const { return totalSessionLength; }

private:
    enum class AppTrackingStatus { Init, Ready, Paused };

    BaseTrackingService& AddService(std::unique_ptr<BaseTrackingService> service);

    std::string userID;
    DateTime currentSessionStartTime;
    int64_t totalSessionLength = 0;
    std::vector<std::unique_ptr<BaseTrackingService>> trackingServices;
    AppTrackingStatus status = AppTrackingStatus::Init;
};

}  // namespace glintrove
