/*
 * Queues one member's packets and cuts down what waits when newer state comes in. The list alone
 * decides the order; values and presences are indexes into it, naming the entries still open to
 * replacement. Whatever erases an entry has to see that no index still points at it, since they
 * hold iterators.
 */
#include "backend/rooms/member_outbox.h"

#include <algorithm>

#include "platform/rooms/wire.h"

namespace glintrove::backend {

void MemberOutbox::Add(Bytes bytes, int32_t from) {
    // The sender's waiting arrival stays in the list but can no longer be replaced; otherwise a
    // later departure could erase it and leave this packet from a player the member never heard
    // of.
    presences.erase(from);
    Append({std::move(bytes), nullptr, {}, 0});
}

void MemberOutbox::AddWrite(const std::shared_ptr<const packet::SetRoomProperties>& write, const Bytes& encoded,
                            int32_t self) {
    presences.erase(write->sender);
    for (const auto& [key, value] : write->changes) {
        // This comes before the test for an own write, because that too outdates the values of
        // others that still wait.
        if (const auto older = values.find(key); older != values.end()) Replace(older->second, key);
    }
    if (self != 0 && write->sender == self) {
        packet::SetRoomProperties confirmation{{}, self};
        for (const auto& [key, value] : write->changes) confirmation.changes.emplace(key, std::monostate{});
        return Append({std::make_shared<const std::string>(EncodePacket(confirmation)), nullptr, {}, 0});
    }
    Entry entry{encoded, write, {}, 0};
    for (const auto& [key, value] : write->changes) entry.keys.push_back(key);
    Append(std::move(entry));
    for (const auto& [key, value] : write->changes) values[key] = std::prev(entries.end());
}

void MemberOutbox::AddArrival(const packet::PlayerJoined& arrival, const Bytes& encoded, bool tookKeptPlace) {
    Change(arrival.player.actor, tookKeptPlace, true, true, {encoded, nullptr, {}, arrival.player.actor});
}

void MemberOutbox::AddDeparture(const packet::PlayerLeft& departure, const Bytes& encoded, bool handsOnMastership) {
    if (handsOnMastership) return Add(encoded, departure.actor);
    Change(departure.actor, true, departure.keepsPlace, false, {encoded, nullptr, {}, departure.actor});
}

void MemberOutbox::Change(int32_t actor, bool wasKnownIfFirst, bool isPresent, bool isActive, Entry entry) {
    const auto waiting = presences.find(actor);
    Presence presence{waiting == presences.end() ? wasKnownIfFirst : waiting->second.wasKnown, {}};
    if (waiting != presences.end()) {
        // A player that the member never knew and that is still here but gone quiet is known only by the arrival and
        // the departure together.
        if (!presence.wasKnown && isPresent && !isActive) {
            // If the arrival of unknown player 5 waits and 5 drops out keeping its place, both
            // packets stay; if it then returns, both give way to the new arrival.
            presence.places = waiting->second.places;
        } else {
            for (const Place place : waiting->second.places) Drop(place);
        }
    }
    if (!presence.wasKnown && !isPresent) {
        // A player that came and went unseen: the member knows as little of it as before it came.
        presences.erase(actor);
        return;
    }
    Append(std::move(entry));
    presence.places.push_back(std::prev(entries.end()));
    presences[actor] = std::move(presence);
}

void MemberOutbox::Restart() {
    values.clear();
    presences.clear();
}

MemberOutbox::Bytes MemberOutbox::Take() {
    const Place due = entries.begin();
    for (const std::string& key : due->keys) {
        // After Restart the same key may stand for a write in the next room, so the index is
        // cleared only if it points at this entry.
        if (const auto value = values.find(key); value != values.end() && value->second == due) values.erase(value);
    }
    if (const auto presence = presences.find(due->actor);
        presence != presences.end() && std::ranges::count(presence->second.places, due) > 0) {
        // Once one of a pair is handed on, the other is no longer replaced either, as the member
        // has begun to learn of the player.
        presences.erase(presence);
    }
    Bytes bytes = std::move(due->bytes);
    size -= bytes->size();
    entries.erase(due);
    return bytes;
}

void MemberOutbox::Append(Entry entry) {
    size += entry.bytes->size();
    entries.push_back(std::move(entry));
}

void MemberOutbox::Drop(Place place) {
    size -= place->bytes->size();
    entries.erase(place);
}

void MemberOutbox::Replace(Place place, const std::string& key) {
    values.erase(key);
    std::erase(place->keys, key);
    if (place->keys.empty()) return Drop(place);
    // The older bytes may be shared with other outboxes, so the rest is encoded anew: a waiting
    // write of A and B that loses A becomes a packet with B alone.
    packet::SetRoomProperties rest{{}, place->write->sender};
    for (const std::string& kept : place->keys) rest.changes.emplace(kept, place->write->changes.at(kept));
    size -= place->bytes->size();
    place->bytes = std::make_shared<const std::string>(EncodePacket(rest));
    size += place->bytes->size();
}

}  // namespace glintrove::backend
