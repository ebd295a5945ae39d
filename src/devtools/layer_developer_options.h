#pragma once

#include "server/storage/storage_manager.h"
#include "ui/layers/ui_layer.h"

namespace glintrove {

class Button;
class Label;
struct Status;

/// Shows the player's id, signs in or binds the account, and changes the match: the mix of a versus photo's pieces,
/// the version that matchmaking pairs players by, and the length of the match's clock. The mix and the clock change a
/// match that is running; the next match starts from its own again.
class LayerDeveloperOptions final : public UILayer {
public:
    /// The seconds that the clock buttons offer.
    static constexpr std::array<int, 3> ROUND_TIMES{30, 75, 150};

    Ref<Label> userID;
    Ref<Label> socialID;
    Ref<Button> loginButton;
    Ref<Button> bindSocialButton;
    std::shared_ptr<Status> status;

    static Node View(LayerDeveloperOptions& layer);

    void OnSpawned() override;
    void Refresh();
    void OnBindSocialTap();
    void OnLoginTap();

    /// Of ten pieces a photo, generated to the photo's own: 7 to 3, 6 to 4, 9 to 1.
    static void SetGenRatio73();
    static void SetGenRatio64();
    static void SetGenRatio91();
    /// Matchmaking pairs the player only with others who moved to the same version, until `Set15Photos`.
    static void Set5Photos();
    static void Set15Photos();
    static void SetRoundTime(int sec);

private:
    void OnStatus(const std::string& key, DataUpdateEvent event, const StoredRecord& record);
};

}  // namespace glintrove
