#include "support/room_guest.h"

#include <thread>

#include "match/net/network_launcher.h"
#include "match/net/waiting_room_messages.h"

namespace glintrove {

RoomGuest::RoomGuest(const std::string& userId, std::string roomName, std::string ticket)
    : roomName(std::move(roomName)) {
    client.Connect(NetworkLauncher::SettingsFor(userId, std::move(ticket)));
    Await([this] { return client.InRoom(); });
}

void RoomGuest::Await(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    for (const auto deadline = std::chrono::steady_clock::now() + 20s; !condition(); client.Poll()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the guest waited in vain");
        std::this_thread::sleep_for(1ms);
    }
}

int32_t RoomGuest::Introduce(const std::string& characterId, int32_t seat) {
    const int32_t view = client.Instantiate("DataTransferController", {seat});
    Send(view, message::SendSelfToMasterClient{"Guest", client.Settings().userId, characterId, 0, {}, {}, seat});
    return view;
}

bool StepWithGuests(Robot& robot, std::list<RoomGuest>& guests, const std::function<bool()>& condition, float seconds) {
    return robot.StepUntil(
        [&] {
            for (RoomGuest& guest : guests) guest.client.Poll();
            if (condition()) return true;
            if (!guests.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return false;
        },
        seconds);
}

}  // namespace glintrove
