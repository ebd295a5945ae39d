#pragma once

#include "engine/scene/component.h"

namespace glintrove {

/// The room test's player name. With a text field on its object it shows that a name was kept and keeps what is typed
/// there; without one it introduces the player to the room service by the player's name.
class NetPlayerNameInputField final : public Component {
public:
    static constexpr const char* playerNamePrefKey = "PlayerName";

    /// The signed-in player's name becomes `value` followed by a blank, and `value` is kept.
    void SetPlayerName(const std::string& value);

    void Start() override;
};

}  // namespace glintrove
