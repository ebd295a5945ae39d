#pragma once

#include <map>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "screens/older-shop/shop_data.h"

namespace glintrove {

class AdButton;
class Button;
class Image;
class Label;
class PurchaseHelper;
class SkeletonGraphic;

/// The card of one good. In its first frame it takes its place in the older shop page, and fills itself in.
class ShopGoodController final : public Component {
public:
    /// The preference that lists the products seen, separated by commas.
    static constexpr const char* Key_SeenShopData = "seen_shop_data";

    ShopData shopData;
    Ref<PurchaseHelper> helper;
    /// The first is shown together with its parent.
    Ref<Label> timeLimitText, sharpTitleText, titleText, amountText, consumeText, ownedText;
    Ref<Image> consumeIcon, BG, GoodSprite;
    Ref<SkeletonGraphic> gachaSkeleton;
    Ref<Button> BuyButton;
    Ref<AdButton> watchAdButton;
    Ref<Object> newIcon;
    Sprite CoinSprite, GemSprite, gemBG, coinBG, characterBG, packageBG;
    std::map<std::string, Sprite> goodSprites;

    static Node View(ShopGoodController& card);
    static ShopGoodController& CreateShopGood(const ShopData& good);
    /// Redraws the video buttons of all active cards.
    static void Refresh();

    void Start() override;
    void Update() override;

private:
    void TakePlace();
    void ShowPicture();
    void ShowPrice();
    void ShowBackground();
    /// Destroys the card once no time is left.
    void ShowTimeLeft();

    /// Whole seconds left, and the time gathered towards the next.
    int64_t limitTime = 0;
    float timeCount = 0;
};

}  // namespace glintrove
