#pragma once

#include "engine/scene/component.h"
#include "platform/rooms/net_value.h"

namespace glintrove {

/// An inspector of the room link over the scene: the service, the room with its properties, where a match keeps its
/// shared state, and every player with theirs. It starts folded to a button.
class DebugNet : public Component {
public:
    /// A property's value as the inspector shows it; a list shows its items joined by commas.
    static std::string ValueText(const NetValue& value);

    bool isVisible = false;
    bool isRoomVisible = true;
    bool isPlayersVisible = true;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGui();
    void DrawServerInfo() const;
    void DrawRoomInfo();
    void DrawPlayersInfo();
};

}  // namespace glintrove
