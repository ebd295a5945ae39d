#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Image;
class Label;

/// The player's level and experience on the result screen.
class ExperienceBar final : public Component {
public:
    static Node View(ExperienceBar& bar);

    void Show(int64_t level, int64_t exp);
    /// Counts `gain` up from there, across level-ups.
    Routine ExpCountUp(int64_t level, int64_t exp, int64_t gain);

private:
    Ref<Image> playerExpFillImage;
    Ref<Label> playerLevelText, playerExpText, playerExpGainText;
    Ref<Object> levelUpEffect;
};

}  // namespace glintrove
