#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace glintrove::backend {

/// Ends connections whose time is up, from a thread of its own. It is for a peer that sends a little now and then:
/// such a peer is never silent long enough to be ended for silence. Ending shuts the socket down, so that whoever
/// reads or writes it sees the peer gone and closes it.
class ConnectionDeadlines {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::time_point NEVER = Clock::time_point::max();

    /// One connection's socket and when it must be done.
    class Watched {
    public:
        /// Any thread may move it. The connection is ended within a quarter of a second after it.
        void Until(Clock::time_point due) { this->due = due.time_since_epoch().count(); }

    private:
        friend class ConnectionDeadlines;
        Watched(int socket, Clock::time_point due) : socket(socket) { Until(due); }

        const int socket;
        std::atomic<Clock::rep> due;
    };

    ConnectionDeadlines();
    ~ConnectionDeadlines();
    ConnectionDeadlines(const ConnectionDeadlines&) = delete;
    ConnectionDeadlines& operator=(const ConnectionDeadlines&) = delete;

    Watched* Watch(int socket, Clock::time_point due);
    /// Must come before the socket is closed: the socket is never touched afterwards.
    void Forget(Watched* watched);

private:
    void Sweep(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any woken;
    std::unordered_set<Watched*> watched;
    std::jthread sweeper;
};

}  // namespace glintrove::backend
