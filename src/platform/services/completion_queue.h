#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace glintrove {

/// Holds a service's answers back until the next frame, so that none arrives inside the call that asked.
class CompletionQueue {
public:
    void Post(std::function<void()> completion) { waiting.push_back(std::move(completion)); }

    /// Runs what was posted before this call.
    void Deliver() {
        for (const auto& completion : std::exchange(waiting, {})) completion();
    }

private:
    std::vector<std::function<void()>> waiting;
};

}  // namespace glintrove
