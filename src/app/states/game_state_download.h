#pragma once

#include <map>

#include "app/states/game_state.h"
#include "engine/assets/bundled_sprite.h"

namespace glintrove {

class LayerTitle;

/// The pictures of the shop's items by asset key, each decoded when it is shown; a missing picture is empty. The
/// download fills the game's one, `Shared<BannerTemplateDict>()`.
struct BannerTemplateDict : std::map<std::string, BundledSprite> {};

/// Brings the bundles up to date behind the title screen, at start-up and after every match, and opens the lobby.
/// After a failure it shows why, and tries again.
class GameState_Download : public GameState {
public:
    void Entered() override;
    void Leaving() override;

private:
    Routine InitAssetBundleManagerRoutine();
    Routine UpdateAssets(std::string activeVariant);
    void ShowStatus(const std::string& textKey);
    void RetryLater();
    void GoToLobby();

    Ref<LayerTitle> loadingLayer;
    float progress = 0;
    bool firstTimeDownload = true;
};

}  // namespace glintrove
