/*
 * Writes the start and each event to the log under one tag.
 */
#include "platform/services/attribution.h"

#include <fmt/ranges.h>

#include "platform/log.h"

namespace glintrove {

void LoggingAttribution::Start(const std::string& appId, const std::string& customerUserId) {
    Log::Info("[Attribution] {} started for customer {}", appId, customerUserId);
}

void LoggingAttribution::SendEvent(const std::string& name, const Parameters& parameters) {
    // Formatting the map of parameters needs fmt/ranges.h.
    Log::Info("[Attribution] {} {}", name, parameters);
}

}  // namespace glintrove
