#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class CanvasGroup;

/// The lobby's bubble with the two ways into a private room. It fades in and out.
class PrivateRoomPanel : public Component {
public:
    Ref<CanvasGroup> privateRoomContainer;

    static Node View(PrivateRoomPanel& panel);

    void OnTogglePrivateRoom();
    void OnCreatePrivateRoom();
    void OnJoinPrivateRoom();

private:
    bool isOn = false;
};

}  // namespace glintrove
