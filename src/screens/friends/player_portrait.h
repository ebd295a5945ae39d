#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Image;

/// A player's face: the icon of their character, until their own picture has been downloaded if they have one.
class PlayerPortrait : public Component {
public:
    Ref<Object> iconContainer;
    Ref<Image> picture;

    /// It still needs a size.
    static Node View(PlayerPortrait& portrait);

    /// Replaces what is shown and forgets a picture that is still on its way. Only http(s) addresses are fetched.
    void Show(const std::string& characterId, const std::string& pictureUrl = {});
    void OnDespawned() override { Show({}); }

private:
    Routine LoadURLImage(std::string url);

    std::string shownCharacterId;
    RoutineHandle download;
};

}  // namespace glintrove
