#pragma once

#include "screens/notices/notification_bar_data.h"
#include "ui/layers/ui_layer.h"

namespace glintrove {

class Image;
class Label;

/// A banner that slides in from the right, stays a moment and slides out. The menu stays usable meanwhile.
class LayerNotificationBar : public UILayer {
public:
    static Node View(LayerNotificationBar& layer);

    void OnSpawned() override;
    void Notify(NotificationBarType barType, const std::string& title, const std::string& content, Callback<> onTap);

    /// A tap on it opened another screen.
    bool navigatedToOtherLayer = false;

private:
    void OnBarTap();
    void OnClose() override;

    Ref<Image> bgImage, icon;
    Ref<Label> titleText, contentText;
    Ref<Object> dialog;
    NotificationBarType type = NotificationBarType::None;
    Callback<> onTapCallback;
    RoutineHandle autoCloseRoutine;
};

}  // namespace glintrove
