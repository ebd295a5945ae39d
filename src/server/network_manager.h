#pragma once

#include "core/singleton.h"

namespace glintrove {

/// Probes the game server's web addresses, and lets the store ask the server once one has answered.
class NetworkManager : public Singleton<NetworkManager> {
public:
    /// Drops the handlers added so far.
    void Start() override;

    /// Whether the last probe succeeded.
    bool IsNetworkAvailable() const { return isNetworkAvailable; }
    bool IsOnWifi() const { return isOnWifi; }

    Event<bool> onNetworkAvailablilityChange;

private:
    Routine DetectNetwork(std::vector<std::string> addresses);
    void SetAvailable(bool isAvailable);

    bool isNetworkAvailable = false;
    bool isOnWifi = false;
};

}  // namespace glintrove
