#pragma once

#include "match/hud/pop_score.h"

namespace glintrove {

/// The short-lived things that show what a tap did. Positions are on the canvas; nothing leaves the screen.
class MatchPopups final : public Component {
public:
    static Node View(MatchPopups& popups);

    /// These four appear above the point, clear of the finger.
    void PopScoreAtPosition(PopScore::ScoreType type, int32_t score, Vec2 point);
    void ShowHeartLoss(Vec2 point);
    void ShowSkillTagAtTap(const std::string& charSkillID, Vec2 point);
    void ShowCollectionTagAtTap(const std::string& group, Vec2 point);

    void ShowSkillTag(const std::string& charSkillID, Vec2 point);
    void ShowCollectionTag(const std::string& group, Vec2 point);
    void ShowCombo(int32_t count, Vec2 piece);
    void ShowRedCross(Vec2 point);

private:
    /// `headroom` is how far it will rise.
    Object& Place(const Node& node, Vec2 point, float headroom = 0);
    void Float(const Node& node, Vec2 point);
    Routine BlinkCross();

    Ref<Object> redCrossIcon;
    RoutineHandle blinking;
};

}  // namespace glintrove
