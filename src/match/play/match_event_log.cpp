/*
 * Collects the match's events and mirrors them as texts in the room, from which Restore rebuilds
 * both lists.
 */
#include "match/play/match_event_log.h"

#include "core/json/json.h"
#include "match/net/net_session.h"
#include "platform/log.h"

namespace glintrove {
namespace {

/// Several times what a frantic match produces, and still one packet.
constexpr size_t MAX_EVENTS = 1000;

}  // namespace

void MatchEventLog::Add(GameEventInfo event) {
    // Once full, the log keeps the earlier events and drops new ones silently.
    if (events.size() >= MAX_EVENTS) return;
    // Serialized before the event is moved away below.
    texts.push_back(event.SerializeToString());
    events.push_back(std::move(event));
    SetAsMaster(RoomKeys::GAME_EVENT_INFO_JSONS, texts);
}

void MatchEventLog::Restore() {
    events.clear();
    texts.clear();
    const auto stored = GetRoomProperty(RoomKeys::GAME_EVENT_INFO_JSONS).value_or(RoomKeys::Texts());
    for (const std::string& text : stored) {
        try {
            GameEventInfo event;
            event.FromSerializedData(text);
            // Reached only if the text parsed, so both lists skip the same entries and stay in
            // step.
            texts.push_back(event.SerializeToString());
            events.push_back(std::move(event));
        } catch (const JsonError& error) {
            Log::Warn("Skipping a malformed match event: {}", error.what());
        }
    }
}

}  // namespace glintrove
