#pragma once

#include <map>
#include <string>

namespace glintrove {

/// A service that measures which players an advertising campaign brought.
class Attribution {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~Attribution() = default;
    virtual void Start(const std::string& appId, const std::string& customerUserId) = 0;
    virtual void SendEvent(const std::string& name, const Parameters& parameters) = 0;
};

/// The desktop's stand-in: the game contacts no outside service, so the events go to the log.
class LoggingAttribution : public Attribution {
public:
    void Start(const std::string& appId, const std::string& customerUserId) override;
    void SendEvent(const std::string& name, const Parameters& parameters) override;
};

}  // namespace glintrove
