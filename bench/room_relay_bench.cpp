/*
 * Measures how long a message takes from one client to another through a room service on the
 * loopback address, all in one process. The clients are connected in pairs, two to a room, before
 * the timed loop starts. The loop sends on a fixed timetable, room after room, and polls the
 * receiver until the message is in. The sending time travels inside the message and both ends read
 * the same steady clock, so the receiver can work out the delay by itself.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <deque>

#include "backend/rooms/room_service.h"
#include "guarded.h"
#include "platform/rooms/room_client.h"

namespace glintrove {
namespace {

constexpr double MESSAGES_PER_ROOM_AND_SECOND = 10;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Member : RoomListener {
    void OnMessage(const NetMessage& message) override { latency = Now() - std::get<double>(message.arguments[0]); }

    void Await(ClientState state) {
        while (client.State() != state) client.Poll();
    }

    RoomClient client{*this, Now};
    std::optional<double> latency;
};

/// Time from one member's send to the other's delivery, with every room sending ten messages a second.
void RoomRelay(benchmark::State& state) {
    backend::RoomService service("127.0.0.1", 0);
    const auto roomCount = static_cast<size_t>(state.range(0));
    std::deque<Member> members(2 * roomCount);
    for (size_t i = 0; i < members.size(); ++i) {
        RoomClient& client = members[i].client;
        const std::string user = std::to_string(i);
        client.Connect(
            {fmt::format("127.0.0.1:{}", service.Port()), "bench", "1", user, "", service.IssueTicket(user, user)});
        members[i].Await(ClientState::ConnectedToMaster);
        const std::string room = std::to_string(i / 2);
        // The even member has joined its room before the odd one is connected, so the room exists
        // by the time it is asked for.
        i % 2 == 0 ? client.CreateRoom(room, {}) : client.JoinRoom(room);
        members[i].Await(ClientState::Joined);
    }

    std::vector<double> latencies;
    const double start = Now();
    const double interval = 1 / (MESSAGES_PER_ROOM_AND_SECOND * static_cast<double>(roomCount));
    for (auto _ : state) {
        // Counted from the start, so that one slow message does not shift the rest. With 200 rooms
        // the interval is 0.5 ms, and each room's turn comes every 100 ms.
        const double due = start + interval * static_cast<double>(latencies.size());
        std::this_thread::sleep_for(std::chrono::duration<double>(due - Now()));
        const size_t room = latencies.size() % roomCount;
        Member& receiver = members[2 * room + 1];
        // Otherwise the wait below would end at once on the delay of this room's previous message.
        receiver.latency.reset();
        members[2 * room].client.Send(MessageTarget::Others, {1, "Probe", {Now()}, 0});
        while (!receiver.latency) receiver.client.Poll();
        latencies.push_back(*receiver.latency);
        state.SetIterationTime(*receiver.latency);
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["p99_ms"] = 1000 * latencies[latencies.size() * 99 / 100];
}

GUARDED("RoomRelay", RoomRelay)->Arg(200)->Iterations(10'000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glintrove
