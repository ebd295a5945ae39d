/*
 * A UDP relay takes datagrams from clients at one front socket and passes them to the service
 * through a socket opened for each client, so the service sees separate peers and its answers find
 * their way back. One background thread does all the receiving, holding and sending. The routes
 * and the queue are that thread's alone while it runs; the byte count is atomic because tests read
 * it meanwhile.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <string>
#include <thread>
#include <vector>

namespace glintrove {

/// A stretch of network between room clients and a service on loopback, which holds each datagram for `delay` either
/// way, and counts the bytes that it carries to the service.
class SlowLink {
public:
    SlowLink(uint16_t servicePort, std::chrono::milliseconds delay) : delay(delay) {
        service.sin_family = AF_INET;
        service.sin_port = htons(servicePort);
        service.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        front = Bound();
        sockaddr_in own{};
        socklen_t length = sizeof own;
        // The socket was bound to port 0, so the port that the system picked has to be asked for.
        getsockname(front, reinterpret_cast<sockaddr*>(&own), &length);
        port = ntohs(own.sin_port);
        // Started last, because Run uses the service's address and the front socket from its first
        // round.
        thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
    ~SlowLink() {
        // Assigning an empty thread asks the old one to stop and joins it. Only then may the
        // sockets be closed, since Run uses them until it ends. Datagrams still held are dropped.
        thread = {};
        close(front);
        for (const Route& route : routes) close(route.back);
    }
    // The thread holds this object's address, and a copy would close the same sockets again.
    SlowLink(const SlowLink&) = delete;
    SlowLink& operator=(const SlowLink&) = delete;

    /// What clients connect to, "host:port".
    std::string Address() const { return fmt::format("127.0.0.1:{}", port); }

    // Counted when a datagram comes in from a client, before its delay, and without the UDP and IP
    // headers.
    std::atomic<size_t> bytesToService = 0;

private:
    /// A client, and the socket that speaks for it to the service.
    struct Route {
        sockaddr_in client;
        int back;
    };
    struct Held {
        std::chrono::steady_clock::time_point due;
        int socket;
        sockaddr_in to;
        std::string bytes;
    };

    static int Bound() {
        const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Room for what a few connections have on the way, which the service's socket has too.
        const int buffer = 4 << 20;
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        return socket;
    }

    void Run(const std::stop_token& stop) {
        // No UDP datagram is larger than this, so none is cut short.
        std::vector<char> datagram(65536);
        while (!stop.stop_requested()) {
            // The delay is the same for all, so the queue is in order of due time and the first
            // entry that is not due ends the loop. The entry is removed only after it has been
            // sent.
            for (const auto now = std::chrono::steady_clock::now(); !held.empty() && held.front().due <= now;
                 held.pop_front()) {
                const Held& due = held.front();
                sendto(due.socket, due.bytes.data(), due.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&due.to),
                       sizeof due.to);
            }
            // Built anew each round, as routes may have been added. The front is at 0, so
            // sockets[i] belongs to routes[i - 1].
            std::vector<pollfd> sockets{{front, POLLIN, 0}};
            for (const Route& route : routes) sockets.push_back({route.back, POLLIN, 0});
            // The wait of one millisecond bounds both how late a held datagram leaves and how long
            // a stop goes unseen.
            if (poll(sockets.data(), sockets.size(), 1) <= 0) continue;
            if (sockets[0].revents & POLLIN) {
                sockaddr_in from{};
                socklen_t length = sizeof from;
                const ssize_t size =
                    recvfrom(front, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
                auto route = std::ranges::find_if(routes, [&](const Route& known) {
                    return known.client.sin_port == from.sin_port &&
                           known.client.sin_addr.s_addr == from.sin_addr.s_addr;
                });
                // Added at the end, so the places of the earlier routes still match the polled
                // sockets below.
                if (route == routes.end()) route = routes.insert(routes.end(), {from, Bound()});
                if (size > 0) {
                    bytesToService += static_cast<size_t>(size);
                    Hold(route->back, service, {datagram.data(), static_cast<size_t>(size)});
                }
            }
            // Runs over the polled sockets, not the routes: a route added in this round has not
            // been polled yet.
            for (size_t i = 1; i < sockets.size(); ++i) {
                if (!(sockets[i].revents & POLLIN)) continue;
                const ssize_t size = recv(routes[i - 1].back, datagram.data(), datagram.size(), 0);
                // Answers leave through the front socket, so the client sees them come from the
                // address it sent to.
                if (size > 0) Hold(front, routes[i - 1].client, {datagram.data(), static_cast<size_t>(size)});
            }
        }
    }

    // Takes its own copy of the bytes, since the receive buffer is used again at once.
    void Hold(int socket, const sockaddr_in& to, std::string bytes) {
        held.push_back({std::chrono::steady_clock::now() + delay, socket, to, std::move(bytes)});
    }

    const std::chrono::milliseconds delay;
    sockaddr_in service{};
    int front = -1;
    uint16_t port = 0;
    std::vector<Route> routes;
    std::deque<Held> held;
    std::jthread thread;
};

}  // namespace glintrove
