#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Label;

/// Points that float up from where they were won or lost.
class PopScore final : public Component {
public:
    enum class ScoreType { ADD, COMBO, SPEED, SPEEDCOMBO, ABSORBED, MINUS, MINUSREDUCED };

    static Node View(PopScore& pop);

    /// The type chooses the colour; an unknown one counts as `ADD`.
    void ShowScore(ScoreType type, int32_t score);

private:
    Ref<Label> scoreText;
};

}  // namespace glintrove
