/*
 * One thread accepts connections and settles each at once: handed on, queued under its address, or
 * closed. `Done` comes from other threads, lowers an address's count and wakes that thread, which
 * then draws the next from the queue. The mutex guards counts, queues, `freed` and `ranked`, and
 * the handoff is called without it, so a handoff may itself call `Done`. Queues change only
 * through `Enqueue` and `Dequeue`, which keep `waiting` and `ranked` in step with them.
 */
#include "backend/api/handshake_turns.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace glintrove::backend {
namespace {

/// How often what waits is looked at for connections that waited too long, when nothing else wakes the thread.
constexpr int SWEEP_MILLISECONDS = 250;
/// Connections accepted at most before the turns that came free are handed on, so that a flood of arrivals cannot hold
/// them back for long.
constexpr size_t ACCEPTED_AT_ONCE = 16384;

}  // namespace

HandshakeTurns::HandshakeTurns(int listener, Limits limits, Handoff handoff)
    : listener(listener), limits(limits), handoff(std::move(handoff)), wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wake < 0) throw std::runtime_error("Cannot make an event for the handshakes' turns");
}

void HandshakeTurns::Start() {
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

// Returns at once if the thread never started or was already joined, so the destructor can call it
// after an explicit stop. It must not be called from the handoff, which runs on the very thread
// that is joined here.
void HandshakeTurns::Stop() {
    if (!thread.joinable()) return;
    // Requested before the write: a thread woken first could drain the event, see no request and
    // go back to sleep.
    thread.request_stop();
    const uint64_t one = 1;
    (void)!write(wake, &one, sizeof one);
    thread.join();
}

HandshakeTurns::~HandshakeTurns() {
    Stop();
    for (auto& [address, handshakes] : addresses)
        for (const Waiting& each : handshakes.waiting) close(each.socket);
    close(wake);
}

void HandshakeTurns::Done(uint32_t address) {
    {
        const std::lock_guard lock(mutex);
        const auto handshakes = addresses.find(address);
        // The entry may be gone, and a count of 0 must not be lowered: being unsigned, it would
        // wrap to a huge number and block the address.
        if (handshakes == addresses.end() || handshakes->second.inProgress == 0) return;
        --handshakes->second.inProgress;
        freed.push_back(address);
    }
    const uint64_t one = 1;
    (void)!write(wake, &one, sizeof one);
}

void HandshakeTurns::Run(const std::stop_token& stop) {
    std::array<pollfd, 2> watched{{{.fd = listener, .events = POLLIN}, {.fd = wake, .events = POLLIN}}};
    std::vector<Waiting> ready;
    Clock::time_point nextSweep = Clock::now();
    while (!stop.stop_requested()) {
        poll(watched.data(), watched.size(), SWEEP_MILLISECONDS);
        if (stop.stop_requested()) return;
        // Drained before `Next` empties `freed`. As `Done` adds its address before it writes, one
        // that comes after this read wakes the next poll, and no turn is lost.
        uint64_t count = 0;
        (void)!read(wake, &count, sizeof count);
        const Clock::time_point now = Clock::now();
        const bool isSweep = now >= nextSweep;
        if (isSweep) nextSweep = now + std::chrono::milliseconds(SWEEP_MILLISECONDS);
        Accept();
        Next(ready, now, isSweep);
        for (const Waiting& each : ready) handoff(each.socket, each.address);
        ready.clear();
    }
}

void HandshakeTurns::Accept() {
    // One time for the whole batch. Later batches get later times, so the front of each queue is
    // its oldest.
    const Clock::time_point now = Clock::now();
    for (size_t accepted = 0; accepted < ACCEPTED_AT_ONCE; ++accepted) {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        const int socket =
            accept4(listener, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        // With no file left to open, the listener stays ready: wait a moment for some to close, rather than spin.
        if (socket < 0 && (errno == EMFILE || errno == ENFILE))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (socket < 0) return;
        bool isTurn = false;
        {
            const std::lock_guard lock(mutex);
            Handshakes& handshakes = addresses[address.sin_addr.s_addr];
            // With 6 allowed in progress and 10 waiting, arrivals 1 to 6 begin, 7 to 16 wait and
            // the 17th is closed. An address at its own limit never gets as far as `MakeWay`, so
            // it pushes out nobody else.
            if (handshakes.inProgress < limits.perAddress) {
                ++handshakes.inProgress;
                isTurn = true;
            } else if (handshakes.waiting.size() < limits.waitingPerAddress &&
                       (waiting < limits.waiting || MakeWay(address.sin_addr.s_addr, handshakes))) {
                Enqueue(handshakes, {socket, address, now});
            } else {
                close(socket);
            }
        }
        if (isTurn) handoff(socket, address);
    }
}

void HandshakeTurns::Next(std::vector<Waiting>& ready, Clock::time_point now, bool isSweep) {
    const std::lock_guard lock(mutex);
    // Whether the address is left with nothing in progress and nothing waiting.
    const auto next = [&](Handshakes& handshakes) {
        // An overdue connection comes out even when no turn is free, and takes none. With a limit
        // of 10 seconds, one free turn and waits of 12, 11, 3 and 2 seconds, the first two are
        // closed, the third begins and the fourth stays.
        while (!handshakes.waiting.empty() &&
               (handshakes.inProgress < limits.perAddress || now - handshakes.waiting.front().since > limits.longest)) {
            const Waiting first = Dequeue(handshakes);
            if (now - first.since > limits.longest) {
                close(first.socket);
            } else {
                ++handshakes.inProgress;
                ready.push_back(first);
            }
        }
        // An entry with handshakes in progress has to stay, or the address would start again from
        // a count of 0.
        return handshakes.inProgress == 0 && handshakes.waiting.empty();
    };
    for (const uint32_t key : freed)
        if (const auto handshakes = addresses.find(key); handshakes != addresses.end() && next(handshakes->second))
            addresses.erase(handshakes);
    freed.clear();
    if (!isSweep) return;
    for (auto each = addresses.begin(); each != addresses.end();)
        each = next(each->second) ? addresses.erase(each) : std::next(each);
}

bool HandshakeTurns::MakeWay(uint32_t newcomer, const Handshakes& newcomers) {
    const size_t present = ranked.size() + (newcomers.waiting.empty() ? 1 : 0);
    for (auto rank = ranked.rbegin(); rank != ranked.rend(); ++rank) {
        const auto [count, key] = *rank;
        if (key == newcomer) continue;
        // With room for 100 and A holding 60, B 40, a newcomer C makes three addresses: 60 * 3 is
        // over 100, so A gives way. Multiplying avoids the rounding of 100 / 3.
        if (count <= newcomers.waiting.size() || count * present <= limits.waiting) return false;
        // `Dequeue` erases the element that `rank` points to, so the count and key above are
        // copies and the loop ends here.
        close(Dequeue(addresses.at(key)).socket);
        return true;
    }
    return false;
}

void HandshakeTurns::Enqueue(Handshakes& handshakes, const Waiting& arrived) {
    const uint32_t key = arrived.address.sin_addr.s_addr;
    if (!handshakes.waiting.empty()) ranked.erase({handshakes.waiting.size(), key});
    handshakes.waiting.push_back(arrived);
    ranked.insert({handshakes.waiting.size(), key});
    ++waiting;
}

// The queue must not be empty. The caller takes over the socket and has to close it or hand it on.
HandshakeTurns::Waiting HandshakeTurns::Dequeue(Handshakes& handshakes) {
    const Waiting first = handshakes.waiting.front();
    const uint32_t key = first.address.sin_addr.s_addr;
    // The set sorts by count, so a change means erasing the old pair and inserting a new one: {3,
    // key} becomes {2, key}. An address with none waiting has no pair.
    ranked.erase({handshakes.waiting.size(), key});
    handshakes.waiting.pop_front();
    if (!handshakes.waiting.empty()) ranked.insert({handshakes.waiting.size(), key});
    --waiting;
    return first;
}

}  // namespace glintrove::backend
