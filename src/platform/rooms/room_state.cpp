/*
 * Looks up and removes the players and objects of a room's state, and puts join errors and
 * disconnect causes into words. The lookups share one linear search and return pointers into the
 * state's own vectors, so adding or removing an entry can leave such a pointer dangling. An
 * unknown id gives null from a lookup and changes nothing in a removal.
 */
#include "platform/rooms/room_state.h"

#include <algorithm>

namespace glintrove {
namespace {

// List is deduced as const or not along with the state, so one body serves both overloads of each
// lookup.
template <class List, class Item>
auto FindBy(List& list, int32_t Item::*field, int32_t id) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Item& item) { return item.*field == id; });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

const RoomPlayer* RoomState::FindPlayer(int32_t actor) const {
    return FindBy(players, &RoomPlayer::actor, actor);
}

RoomPlayer* RoomState::FindPlayer(int32_t actor) {
    return FindBy(players, &RoomPlayer::actor, actor);
}

const NetObject* RoomState::FindObject(int32_t viewId) const {
    return FindBy(objects, &NetObject::viewId, viewId);
}

NetObject* RoomState::FindObject(int32_t viewId) {
    return FindBy(objects, &NetObject::viewId, viewId);
}

bool RoomState::Controls(int32_t actor, int32_t viewId) const {
    const NetObject* object = FindObject(viewId);
    // With owner 3 and master 1, actors 1 and 3 pass and actor 2 does not. For an unknown object
    // even the master gets false.
    return object && (object->owner == actor || masterActor == actor);
}

void RoomState::RemovePlayer(int32_t actor) {
    std::erase_if(players, [&](const RoomPlayer& player) { return player.actor == actor; });
}

void RoomState::RemoveObject(int32_t viewId) {
    std::erase_if(objects, [&](const NetObject& object) { return object.viewId == viewId; });
}

std::string_view ToText(JoinError error) {
    switch (error) {
        case JoinError::InvalidRequest: return "invalid request";
        case JoinError::RoomDoesNotExist: return "the room does not exist";
        case JoinError::NoRandomMatchFound: return "no room fits";
        case JoinError::RoomClosed: return "the room is closed";
        case JoinError::RoomFull: return "the room is full";
        case JoinError::RoomAlreadyExists: return "a room of that name exists";
    }
    // Reached only for a number that none of the enumerators has.
    return "unknown error";
}

std::string_view ToText(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::BadAddress: return "BadAddress";
        case DisconnectCause::CannotConnect: return "CannotConnect";
        case DisconnectCause::ClientTimeout: return "ClientTimeout";
        case DisconnectCause::ClosedByService: return "ClosedByService";
    }
    return "Unknown";
}

}  // namespace glintrove
