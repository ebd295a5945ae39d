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
    using Amounts = std::array<int32_t, 2>;

    /// One player, by screen slot.
    struct Side {
        Ref<Object> figure, crown, rays, powerUpIcon, growthIcon;
        Ref<Label> name, score, bonus, place;
    };

    static Node SideView(Side& side, int slot);

    void ShowSide(int slot, bool isDraw);
    /// The scores, then the skill bonuses, then the totals, and then the places.
    Routine CountScores();
    /// Each frame every label gains `step`, cut to a whole number and at least 1, until it reaches its final value.
    /// With no digits, a number is shown as it is; otherwise padded with zeros.
    Routine CountUp(Amounts values, Amounts finals, float step, Ref<Label> Side::*label, int digits);
    void ShowPlaces(const Amounts& totals);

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
