#include "support/room_guest.h"

#include "match/net/network_launcher.h"
#include "match/net/waiting_room_messages.h"

namespace glintrove {

RoomGuest::RoomGuest(const std::string& userId, std::string roomName) : roomName(std::move(roomName)) {
    client.Connect(NetworkLauncher::SettingsFor(userId));
}

int32_t RoomGuest::Introduce(const std::string& characterId, int32_t seat) {
    const int32_t view = client.Instantiate("DataTransferController", {seat});
    Send(view, message::SendSelfToMasterClient{"Guest", client.Settings().userId, characterId, 0, {}, {}, seat});
    return view;
}

}  // namespace glintrove
