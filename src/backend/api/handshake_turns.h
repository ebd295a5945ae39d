#pragma once

#include <netinet/in.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace glintrove::backend {

/// Accepts the connections that arrive, on a thread of its own, and hands them on a few at a time for each address, so
/// that no address has more than a few handshakes in progress: the others wait, unread, in the order they came. A
/// handshake is the dearest thing a peer can ask for nothing, and so one from another address waits for a few at most,
/// however many an address starts. When as many wait as may, the address that has most waiting gives way for a
/// newcomer, if that is more than the newcomer's own and more than an even share among the addresses waiting: its
/// oldest is closed. So a few addresses cannot fill the queue for another's.
class HandshakeTurns {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        /// Handshakes in progress for one address. A game opens 6 connections at once.
        size_t perAddress;
        /// Connections waiting for their turn, of one address and of all.
        size_t waitingPerAddress;
        size_t waiting;
        /// How long a connection may wait for its turn before it is closed.
        Clock::duration longest;
    };
    /// Takes a connection whose turn has come, and its socket with it.
    using Handoff = std::function<void(int socket, const sockaddr_in& address)>;

    /// `listener` must be a listening socket that does not block, and outlive this.
    HandshakeTurns(int listener, Limits limits, Handoff handoff);
    /// Closes what still waits.
    ~HandshakeTurns();
    /// Accepts until `Stop`, which hands nothing on once it returns.
    void Start();
    void Stop();
    HandshakeTurns(const HandshakeTurns&) = delete;
    HandshakeTurns& operator=(const HandshakeTurns&) = delete;

    /// A handshake of a connection handed on from `address` is over, done or given up: the next may begin. Any thread
    /// may tell, once for each connection handed on.
    void Done(uint32_t address);

private:
    struct Waiting {
        int socket;
        sockaddr_in address;
        Clock::time_point since;
    };
    /// The handshakes of one address: those in progress, and those waiting for their turn.
    struct Handshakes {
        size_t inProgress = 0;
        std::deque<Waiting> waiting;
    };

    void Run(const std::stop_token& stop);
    /// Accepts what has arrived, and hands on at once what may begin.
    void Accept();
    /// Takes from each address whose handshakes went down, or whose waiting ones may be due, what may begin now.
    void Next(std::vector<Waiting>& ready, Clock::time_point now, bool isSweep);
    /// Closes the oldest waiting connection of the address that has most waiting, for a newcomer of `newcomer`, if it
    /// may give way: whether it did.
    bool MakeWay(uint32_t newcomer, const Handshakes& newcomers);
    /// Puts a connection last among those of its address that wait, or takes the first of them out.
    void Enqueue(Handshakes& handshakes, const Waiting& arrived);
    Waiting Dequeue(Handshakes& handshakes);

    const int listener;
    const Limits limits;
    const Handoff handoff;
    const int wake;

    std::mutex mutex;
    std::unordered_map<uint32_t, Handshakes> addresses;
    std::vector<uint32_t> freed;
    size_t waiting = 0;
    /// How many wait of each address that has some waiting, then the address: the greatest gives way first.
    std::set<std::pair<size_t, uint32_t>> ranked;
    std::jthread thread;
};

}  // namespace glintrove::backend
