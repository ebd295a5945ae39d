/*
 * Keeps a set of watched sockets and one thread that sweeps it. The mutex guards the set and the
 * life of its entries; the times are atomic, so that moving one needs no lock and wakes nobody.
 * After each sweep the thread sleeps until the nearest time it saw, or for LONGEST_SLEEP if that
 * is shorter.
 */
#include "backend/api/connection_deadlines.h"

#include <sys/socket.h>

namespace glintrove::backend {
namespace {

/// How long the sweeper sleeps at most, and so how late it may be for a deadline set while it sleeps.
constexpr auto LONGEST_SLEEP = std::chrono::milliseconds(250);

}  // namespace

ConnectionDeadlines::ConnectionDeadlines() : sweeper([this](const std::stop_token& stop) { Sweep(stop); }) {}

ConnectionDeadlines::~ConnectionDeadlines() {
    // The sweeper must be gone before the entries are deleted, since it reads them.
    sweeper.request_stop();
    sweeper.join();
    for (Watched* each : watched) delete each;
}

ConnectionDeadlines::Watched* ConnectionDeadlines::Watch(int socket, Clock::time_point due) {
    auto* added = new Watched(socket, due);
    const std::lock_guard lock(mutex);
    watched.insert(added);
    return added;
}

void ConnectionDeadlines::Forget(Watched* forgotten) {
    {
        const std::lock_guard lock(mutex);
        watched.erase(forgotten);
    }
    delete forgotten;
}

void ConnectionDeadlines::Sweep(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        const Clock::time_point now = Clock::now();
        Clock::time_point next = now + LONGEST_SLEEP;
        for (Watched* each : watched) {
            const Clock::time_point due{Clock::duration(each->due.load())};
            if (due <= now) {
                shutdown(each->socket, SHUT_RDWR);
                // Without this, each later sweep would shut the socket down again.
                each->Until(NEVER);
            } else {
                next = std::min(next, due);
            }
        }
        // The predicate is never true, so only the time or a stop ends the wait, which frees the
        // mutex meanwhile.
        woken.wait_until(lock, stop, next, [] { return false; });
    }
}

}  // namespace glintrove::backend
