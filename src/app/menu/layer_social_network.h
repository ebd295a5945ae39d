#pragma once

#include "ui/layers/ui_layer.h"

namespace glintrove {

class Button;
class CanvasGroup;

/// Binds the social account, or, once it is bound, offers to log out.
class LayerSocialNetwork : public UILayer {
public:
    static Node View(LayerSocialNetwork& layer);

    void OnSpawned() override;

private:
    void OnUserBind(const std::string& key, DataUpdateEvent event, const StoredRecord& record);
    void OnLogoutSocialTap();

    Ref<CanvasGroup> socialGroup;
    Ref<Button> socialLogoutButton;
};

}  // namespace glintrove
