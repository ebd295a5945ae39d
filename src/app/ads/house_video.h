#pragma once

#include "ui/layers/ui_layer.h"

namespace glintrove {

class Image;
class Label;

/// The game's own short commercial, played over whatever scene is open in place of a network's video.
class HouseVideo final : public UILayer {
public:
    static constexpr float SECONDS = 6;

    Ref<Image> progressBar;
    Ref<Label> timeText;
    /// Set while it plays: a video waiting in its pool holds no pictures.
    Ref<Image> meadow, product;

    static Node View(HouseVideo& video);

    /// `onEnd` runs once, also when the video is skipped or its scene goes away.
    static void Play(std::function<void(bool wasWatched)> onEnd);

    void OnSpawned() override;
    void OnDespawned() override;
    void Update() override;
    void OnDisable() override;

private:
    std::function<void(bool)> onEnd;
    float elapsed = 0;
};

}  // namespace glintrove
