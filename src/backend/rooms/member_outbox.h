#pragma once

#include <list>
#include <memory>

#include "platform/rooms/packets.h"

namespace glintrove::backend {

/// What waits in the service for one member, in the room's order, until its connection takes more.
///
/// A room's properties and its players are state, not a stream, so what waits of them comes down to the room's newest
/// state however often it changes. A write takes each of its keys out of the older write of another's that still waits
/// with it, and a write left with no key is dropped: the newer value stays at its own place rather than taking the
/// older one's, where it would reach the member before packets that came ahead of it. A player's arrivals and
/// departures that wait come down to what they change, at the place of the last: to nothing for a player who came and
/// went unseen, to its arrival and departure for one who came and went away keeping its place, and else to the last
/// alone. A departure that hands the master's role on stays as it is, and so does whatever waits of a player from
/// before a packet of its own. Everything else is handed on as it came.
///
/// The member is thus handed what it would have been, in the same order, less what was replaced; a value only ever
/// comes later, never earlier, so it ends with the same properties and players. In the writer's own queue it is sound
/// too: the writer takes no value of a key but its own while its write of it waits to be confirmed. Its own writes
/// are those confirmations, at the places that the room gave them, so they are never replaced, and they bear their keys
/// without the values, which it holds already. Nothing is replaced across the peer's leaving of a room.
class MemberOutbox {
public:
    using Bytes = std::shared_ptr<const std::string>;

    /// A packet that nothing replaces; `from` is the actor that sent it, 0 for the service.
    void Add(Bytes bytes, int32_t from = 0);
    /// `self` is the member's own actor; `encoded` is the write as the others get it.
    void AddWrite(const std::shared_ptr<const packet::SetRoomProperties>& write, const Bytes& encoded, int32_t self);
    /// `tookKeptPlace` when the player came back to a place that the room kept for it, which the member knows of.
    void AddArrival(const packet::PlayerJoined& arrival, const Bytes& encoded, bool tookKeptPlace);
    void AddDeparture(const packet::PlayerLeft& departure, const Bytes& encoded, bool handsOnMastership);
    /// The peer left its room: what waits from it is handed on whole.
    void Restart();

    bool IsEmpty() const { return entries.empty(); }
    /// What waits, as encoded.
    size_t Size() const { return size; }
    /// The packet that is due, taken out.
    Bytes Take();

private:
    struct Entry {
        Bytes bytes;
        /// A write of another's, with the keys that it still bears.
        std::shared_ptr<const packet::SetRoomProperties> write;
        std::vector<std::string> keys;
        /// The player of an arrival or departure that may still come down.
        int32_t actor = 0;
    };
    using Place = std::list<Entry>::iterator;

    /// What of a player's arrivals and departures waits.
    struct Presence {
        /// Whether the member knew the player before the first of them.
        bool wasKnown = false;
        std::vector<Place> places;
    };

    void Append(Entry entry);
    void Drop(Place place);
    void Replace(Place place, const std::string& key);
    void Change(int32_t actor, bool wasKnownIfFirst, bool isPresent, bool isActive, Entry entry);

    std::list<Entry> entries;
    size_t size = 0;
    /// The write that holds the value of each key that waits.
    std::map<std::string, Place, std::less<>> values;
    std::map<int32_t, Presence> presences;
};

}  // namespace glintrove::backend
