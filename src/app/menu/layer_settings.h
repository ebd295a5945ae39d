#pragma once

#include "ui/layers/ui_layer.h"

namespace glintrove {

class Image;
class Label;
class Toggle;

/// The sound and music switches, and the ways to the account's screens.
class LayerSettings : public UILayer {
public:
    static Node View(LayerSettings& layer);

    void Awake() override;
    void OnSpawned() override;

private:
    void ApplyVolumes();
    void RefreshUserBind();

    Ref<Image> socialImage;
    Ref<Label> linkText;
    Ref<Toggle> toggleSFX, toggleBGM;
};

}  // namespace glintrove
