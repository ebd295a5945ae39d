#pragma once

#include <string>

namespace glintrove {

/// What a notification bar is about, which decides where a tap on it leads.
enum class NotificationBarType { None, PlayerInfo, Channel, Mission, Achievement, Season };

/// A bar that waits to be shown. Its texts are localized.
struct NotificationBarData {
    NotificationBarType type = NotificationBarType::None;
    std::string title;
    std::string msg;

    bool operator==(const NotificationBarData&) const = default;
};

}  // namespace glintrove
