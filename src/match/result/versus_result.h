#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Image;
class Label;
struct RankWeekly;

/// The result screen's scenery after a versus match: the verdict and both players with their scores.
class VersusResult final : public Component {
public:
    static Node View(VersusResult& result);

    /// Ends when the scores have been counted.
    Routine Reveal();

private:
    /// One player, by screen slot.
    struct Side {
        Ref<Object> figure, crown, rays, powerUpIcon, growthIcon;
        Ref<Label> name, score;
    };

    static Node SideView(Side& side, int slot);

    void ShowSide(int slot, bool isDraw);
    Routine CountScores();

    std::array<Side, 2> sides;
    Ref<Image> ribbon;
    Ref<Label> gameResultText;
    Ref<Object> playerNewRecord, confetti;
};

/// How the match moved the player in this week's league.
class WeeklyChange final : public Component {
public:
    static Node View(WeeklyChange& change);

    /// Stays hidden unless both lists have the league score.
    void Show(const std::vector<RankWeekly>& before, const std::vector<RankWeekly>& after);

private:
    struct Line {
        Ref<Label> value, delta;
        Ref<Image> arrow;

        void Show(int64_t now, int64_t improvement) const;
    };

    Line rank, score;
};

}  // namespace glintrove
