#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Image;
class Label;
struct ItemCount;
struct Rewards;

/// The result screen's scenery after a cleared stage: its name, the stars, and what the new stars bring.
class SoloResult final : public Component {
public:
    static Node View(SoloResult& result);

    /// Ends when the stars are lit.
    Routine Reveal(bool isPerfect);
    Routine ShowStarReward(Rewards starRewards);

private:
    void DressForStage();
    static Node RewardCard(const ItemCount& item);

    Ref<Image> topBG, bottomBG, bottomBG2, currentStageBG;
    Ref<Label> currentStageText, successText;
    Ref<Object> characterVictoryIconParent, starRewardParent;
    std::vector<Ref<Image>> stars;
};

}  // namespace glintrove
