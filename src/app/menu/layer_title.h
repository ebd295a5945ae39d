#pragma once

#include "ui/layers/ui_layer.h"

namespace glintrove {

class CanvasGroup;
class Image;
class Label;

/// The loading screen of start-up and of the download: two logos, then the title over a progress bar.
class LayerTitle : public UILayer {
public:
    static Node View(LayerTitle& layer);

    void OnSpawned() override;
    /// Lets go of its pictures while it waits in the pool.
    void OnDespawned() override;

    /// Eight seconds. The logos are decoded for it alone.
    Routine PlayLogo();
    /// `progress` runs from 0 to 100.
    void UpdateStatus(float progress, const std::string& status);

private:
    void DetectLanguage();

    Ref<Label> statusText, processText;
    Ref<Image> progressBarMask, backdropImage, titleImage, licensorLogoImage, makerLogoImage;
    Ref<CanvasGroup> licensorLogoGroup, makerLogoGroup;
};

}  // namespace glintrove
