#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Image;
class Label;

/// The banners that close a match. Each routine ends with the scene covered.
class EndBanner final : public Component {
public:
    static Node View(EndBanner& banner);

    Routine PlayGameSet();
    Routine PlayStageClear();
    Routine PlayGameOver();
    /// Says, at that canvas point, that a player made no wrong tap.
    void ShowPerfect(int32_t bonus, Vec2 point);
    void ResetEndGameScreen();

private:
    void Begin(const std::string& textKey, Color ribbonTint);
    Routine BounceAndCover();
    Routine Cover();
    Routine RingBells();

    Ref<Image> bgImage, coverImage, ribbon;
    Ref<Label> endGameText;
    Ref<Object> gongStand, gong, confetti, notes;
};

}  // namespace glintrove
