#pragma once

#include "ui/layers/ui_layer.h"

namespace glintrove {

class Button;
class Image;
class Label;
struct FriendData;

/// A player's profile: level, league, character and statistics.
class LayerPlayerInfo : public UILayer {
public:
    Ref<Label> levelText, playerNameText, playerIDText, ratingScoreText, characterNameText, channelText;
    Ref<Label> statLabelTextField, statTextField, playerExpText;
    Ref<Image> playerExpFillImage, channelBG, playerGenderIcon;
    Ref<Object> characterBannerParent, expBar;
    /// Only on the player's own profile. It leads to the renaming.
    Ref<Button> ownedButton;

    static Node View(LayerPlayerInfo& layer);

    void Init(const FriendData& player);
    /// The local player's own profile.
    void InitOwn();
    void OnRenameTap();

private:
    void ShowExperience(int64_t level, bool isOwn) const;
    void ShowStatistics(int64_t userId) const;
};

}  // namespace glintrove
