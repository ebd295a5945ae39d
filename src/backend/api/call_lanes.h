#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace glintrove::backend {

/// Runs calls on threads of their own, away from the threads that serve the connections: calls that write on one
/// thread, since they take turns anyway, and calls that only read on a few, so that a read never waits behind the
/// writes queued before it.
class CallLanes {
public:
    explicit CallLanes(unsigned readers);
    /// Runs what is still queued first.
    ~CallLanes();
    CallLanes(const CallLanes&) = delete;
    CallLanes& operator=(const CallLanes&) = delete;

    /// Queues `call`, unless the lanes are stopping: whether it did. Any thread may post.
    bool Post(bool isRead, std::function<void()> call);
    /// Runs what is queued and takes no more.
    void Stop();

private:
    struct Lane {
        std::deque<std::function<void()>> queued;
        std::condition_variable_any posted;
    };

    void Run(Lane& lane, const std::stop_token& stop);

    std::mutex mutex;
    bool isStopping = false;
    Lane writes, reads;
    std::vector<std::jthread> threads;
};

}  // namespace glintrove::backend
