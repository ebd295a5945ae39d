#pragma once

#include "match/game_manager.h"
#include "skills/base_skill_controller.h"

namespace glintrove {

/// The versus scene in an offline room of the running engine, with the real power-ups but no photos, clock or moves by
/// the computer. The local player has seat 0, and the computer seat 1.
class StagedMatch {
public:
    static constexpr int OWN_SEAT = 0;
    static constexpr int COMPUTER_SEAT = 1;

    /// The local player brings these power-ups, and play has just begun.
    explicit StagedMatch(std::vector<std::string> powerups = {});

    /// Has the computer cast it at the local player; it arrives in the next frame.
    void Throw(const std::string& id, bool isAnnounced = true) const;
    BaseSkillController& Controller(const std::string& id) const;
    /// The active objects of that name, in drawing order.
    std::vector<Object*> Showing(std::string_view name) const;

    Ref<GameManager> manager;
};

}  // namespace glintrove
