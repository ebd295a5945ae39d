#pragma once

#include "data/match/match_records.h"

namespace glintrove {

/// The finds, wrong taps and power-ups of a match, for the report. Every client keeps one; the master's is mirrored
/// into the room.
class MatchEventLog {
public:
    const std::vector<GameEventInfo>& Events() const { return events; }

    void Add(GameEventInfo event);
    /// Starts over from the room's copy.
    void Restore();

private:
    std::vector<GameEventInfo> events;
    std::vector<std::string> texts;
};

}  // namespace glintrove
