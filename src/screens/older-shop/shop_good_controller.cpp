/*
 * Fills in and runs one card of the older shop page. CreateShopGood hands the good to the card and
 * its purchase helper, and Start then places the card in the strip and sets its picture, texts,
 * price, buttons and background. For a limited offer, Update counts the seconds down until the
 * card destroys itself. Refresh reaches the cards paid by video from outside, to bring their watch
 * buttons up to date.
 */
#include "screens/older-shop/shop_good_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/ads/ad_button.h"
#include "app/ads/ad_helper.h"
#include "core/string_extensions.h"
#include "core/string_format_converter.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/assets/preferences.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/chests/particle_motion_controller.h"
#include "screens/older-shop/older_shop_page.h"
#include "screens/older-shop/purchase_helper.h"

namespace glintrove {

namespace {

Object* HeadingOf(const OlderShopPage& page, PurchaseTarget target) {
    switch (target) {
        case PurchaseTarget::COINS: return page.ExchangeTransform;
        case PurchaseTarget::GEMS: return page.GemTransform;
        case PurchaseTarget::CHARACTER: return page.CharacterTransform;
        case PurchaseTarget::CHEST: return page.ChestTransform;
        // Packages end up here, and TakePlace then falls back to a fixed place.
        default: return nullptr;
    }
}

const char* SkinOf(CHEST_TYPE type) {
    switch (type) {
        case CHEST_TYPE::RARE: return "Best";
        case CHEST_TYPE::PRECIOUS: return "Silver";
        case CHEST_TYPE::AD: return "TV";
        default: return "Normal";
    }
}

bool WasSeen(const std::string& productID) {
    // The preference holds the seen IDs separated by commas. Whole entries are compared, so
    // "pack_1" is not taken as seen because of "pack_10".
    const auto seen = Split(Shared<Preferences>().GetString(ShopGoodController::Key_SeenShopData), ',');
    return std::ranges::find(seen, productID) != seen.end();
}

}  // namespace

ShopGoodController& ShopGoodController::CreateShopGood(const ShopData& good) {
    const auto card = Compose<ShopGoodController>().Named("good_" + good.productID);
    // The card and its helper each keep their own copy. Both are set before the card is
    // instantiated, because both Start methods read them.
    card->shopData = card->helper->shopData = good;
    return Instantiate(card);
}

void ShopGoodController::Refresh() {
    for (const ShopGoodController* card : Shared<World>().FindAll<ShopGoodController>()) {
        if (card->shopData.consume == ConsumeTarget::AD) card->watchAdButton->UpdateState();
    }
}

void ShopGoodController::Start() {
    TakePlace();
    ShowPicture();
    if (shopData.timeLimited) {
        // Whole seconds, with the fraction cut off: 90.7 s left becomes 90. The clock is read just
        // this once, and Update counts down from there.
        limitTime =
            std::chrono::duration_cast<std::chrono::seconds>(shopData.timeLimit - DateTimeHelper::UtcNow()).count();
        timeLimitText->GetObject().Parent()->SetActive(true);
        ShowTimeLeft();
    }
    sharpTitleText->text = shopData.specialTitle;
    titleText->text = shopData.goodName;
    // An amount of 0 leaves the label as it was built, so a chest, whose amount is not set by the
    // catalog, does not show "X0".
    if (shopData.targetAmount >= 1) amountText->text = fmt::format("X{}", shopData.targetAmount);
    ShowPrice();
    ShowBackground();
    if (shopData.target == PurchaseTarget::COMPLEX) newIcon->SetActive(!WasSeen(shopData.productID));
    SetActive(shopData.show);
}

void ShopGoodController::Update() {
    if (!shopData.timeLimited) return;
    timeCount += Time::Delta();
    if (timeCount <= 1) return;
    // Takes off one second and keeps the rest, so 1.02 leaves 0.02 and the countdown does not
    // drift. At most one second goes per frame, and a long frame is made up for over the next
    // ones.
    --timeCount;
    --limitTime;
    ShowTimeLeft();
}

void ShopGoodController::TakePlace() {
    const OlderShopPage* const page = OlderShopPage::Instance();
    // Without a page there is no strip to join, so the card removes itself.
    if (!page) return GetObject().Destroy();
    const Object* const heading = HeadingOf(*page, shopData.target);
    GetObject().SetParent(page->ShopScrollTransform);
    // Directly after the heading, which pushes the cards already there one place on: the card
    // placed last stands first in its section. Without a heading the index is 1, right after the
    // strip's first child.
    GetObject().SetSiblingIndex((heading ? heading->SiblingIndex() : 0) + 1);
}

void ShopGoodController::ShowPicture() {
    const bool isChest = shopData.target == PurchaseTarget::CHEST;
    gachaSkeleton->SetActive(isChest);
    gachaSkeleton->SetSkin(SkinOf(shopData.chestType));
    GoodSprite->SetActive(!isChest);
    // Only coins and gems look up a picture by name. The others keep what the card was built with,
    // and chests show the skeleton instead.
    if (shopData.target != PurchaseTarget::COINS && shopData.target != PurchaseTarget::GEMS) return;

    const auto picture = goodSprites.find(shopData.spriteName);
    GoodSprite->sprite = picture == goodSprites.end() ? Sprite() : picture->second;
    // The particles match what is bought, not what it costs: coins paid for with gems send out
    // coins.
    helper->parSys->particleMat = shopData.target == PurchaseTarget::COINS ? CoinSprite : GemSprite;
}

void ShopGoodController::ShowPrice() {
    const bool isVideo = shopData.consume == ConsumeTarget::AD;
    consumeText->text = shopData.priceText;
    consumeText->SetActive(!shopData.owned);
    consumeIcon->sprite = shopData.consume == ConsumeTarget::GEMS ? GemSprite : CoinSprite;
    // A price in real money is text alone, so the coin picture chosen above for such a card stays
    // hidden.
    consumeIcon->SetActive(!shopData.owned && shopData.consume != ConsumeTarget::USD);
    ownedText->SetActive(shopData.owned);
    BuyButton->interactable = !shopData.owned;
    // Exactly one of the two buttons shows: the watch button for a video, the buy button for any
    // other price.
    BuyButton->SetActive(!isVideo);
    watchAdButton->SetActive(isVideo);
    if (!isVideo) return;

    // The placement and text are set before UpdateState, so that the button is updated with this
    // card's own values.
    watchAdButton->advertisementId = helper->Placement();
    watchAdButton->defaultText = "WATCH";
    watchAdButton->UpdateState();
}

void ShopGoodController::ShowBackground() {
    using enum ShopData::Background;
    switch (shopData.bg) {
        case NONE: BG->SetActive(false); break;
        case GEM: BG->sprite = gemBG; break;
        case COIN: BG->sprite = coinBG; break;
        case CHARACTER:
        case CHEST: BG->sprite = characterBG; break;
        case PACKAGE: BG->sprite = packageBG; break;
    }
}

void ShopGoodController::ShowTimeLeft() {
    // Start comes through here too, so an offer that has already run out is removed at once and
    // not after the first second.
    if (limitTime < 1) return GetObject().Destroy();
    timeLimitText->text = StringFormatConverter::SecToDayHrMinSec(limitTime, true, true);
}

}  // namespace glintrove
