#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/input/robot.h"
#include "platform/log.h"

namespace glintrove {

/// Carries out the commands of `glintrove-drive`, which docs/architecture.md lists.
class Driver {
public:
    /// The window that positions are given in.
    static constexpr Vec2 WINDOW_SIZE{1280, 720};

    Driver(Engine& engine, bool isRealTime);

    /// Answers a line of JSON with one. Errors that the game has logged since the last answer go with it.
    std::string Execute(const std::string& line);

    /// A frame between commands, for a game that runs in real time.
    void Idle() { robot.Frames(); }

private:
    nlohmann::json Dispatch(const nlohmann::json& command);
    void Wait(const nlohmann::json& command);
    void Tap(const nlohmann::json& command);

    Engine& engine;
    Robot robot;
    std::vector<std::string> loggedErrors;
    LogListener listener;
};

}  // namespace glintrove
