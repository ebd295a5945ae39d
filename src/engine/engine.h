#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "engine/scene/shared.h"

namespace glintrove {

/// Owns all state of one run and steps it frame by frame. It needs neither a window nor a sound card.
class Engine {
public:
    struct Options {
        std::filesystem::path homeFolder;
        uint64_t randomSeed = 0;
        bool isDeveloperMode = false;
    };

    explicit Engine(const Options& options);
    /// Tells the components that the program quits, then destroys every object.
    ~Engine();

    /// One sixtieth of a second of logic. During a pause only the services are polled.
    void Frame();

    /// Sleeps until the next frame is due.
    void WaitUntil(std::chrono::steady_clock::time_point due);

    /// Lets real time pass for which no frames are run.
    void SkipRealTime(double seconds);

    void SetPaused(bool isPaused);
    void SetFocused(bool isFocused);

    /// Whether a service awaits an answer from outside.
    bool IsBusy() const { return shared.IsAnyBusy(); }

private:
    SharedObjects shared;
};

}  // namespace glintrove
