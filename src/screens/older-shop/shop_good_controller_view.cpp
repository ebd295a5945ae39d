/*
 * Builds the node tree of one shop card and binds its labels, images and buttons to the card's
 * fields, so that the controller can later fill them without searching the tree. Sprites that
 * depend on the kind of good are loaded here as well and kept on the card. A buy button and a
 * video button share one place near the bottom, and both lead to the same dialog of the purchase
 * helper.
 */
#include "app/ads/ad_button.h"
#include "screens/chests/chest_figures.h"
#include "screens/chests/particle_motion_controller.h"
#include "screens/chests/periodic_skeleton_animation_controller.h"
#include "screens/older-shop/purchase_helper.h"
#include "screens/older-shop/shop_good_controller.h"
#include "ui/kit/kit.h"

namespace glintrove {

namespace {

// Size, place and tap action are set here once for both ways of paying, so the two buttons cover
// each other exactly.
NodeOf<Button> BuysWith(PurchaseHelper& helper, NodeOf<Button> button) {
    return button.Size(300, 108).At(0, -226).OnTap(helper, &PurchaseHelper::ShowBuyDialog);
}

NodeOf<AdButton> VideoButton(PurchaseHelper& helper) {
    // The label is kept in a local because it is needed twice, as the face of the button and as
    // the label that AdButton works on.
    const auto label = Outlined();
    const auto button = BuysWith(helper, TextButton(Tone::Blue, Icon("icons/video", 60), label));
    return button.With<AdButton>().Set(&AdButton::button, &*button).Set(&AdButton::label, &*label);
}

}  // namespace

Node ShopGoodController::View(ShopGoodController& card) {
    card.CoinSprite = Sprite::Named("icons/coin");
    card.GemSprite = Sprite::Named("icons/gem");
    card.gemBG = RaisedSprite(Tone::Violet);
    card.coinBG = RaisedSprite(Tone::Gold);
    card.characterBG = RaisedSprite(Tone::Blue);
    card.packageBG = RaisedSprite(Tone::Rose);
    // The keys are sprite names, and code that looks a picture up must spell them the same way.
    card.goodSprites = {{"icon_shopItem_gems", card.GemSprite}, {"icon_shopItem_coins", card.CoinSprite}};

    // The helper has to exist first, because the buttons below take a reference to it and the
    // particle node is bound to its parSys.
    const auto helper = Panel().Size(360, 620).With<PurchaseHelper>().Bind(card.helper);
    const auto price = Row(10, Icon({}, 60).Bind(FIELD(card.consumeIcon)), Outlined().Bind(FIELD(card.consumeText)),
                           Outlined("older_shop_owned").Bind(FIELD(card.ownedText)));
    // The time plate and the badge start out hidden, so filling in the card includes activating
    // them where they apply.
    return helper.Add(
        Raised(Tone::Cream).Size(300, 300).At(0, 124).Bind(FIELD(card.BG)),
        Icon("icons/package", 180).At(0, 134).Bind(FIELD(card.GoodSprite)),
        SkinnedChestMachine()
            .Scale(0.58F)
            .At(0, -24)
            .Bind(FIELD(card.gachaSkeleton))
            .With<PeriodicSkeletonAnimationController>()
            .Set(&PeriodicSkeletonAnimationController::loopAnimations, {"idle", "ready"}),
        Outlined({}, 32).Size(280, 44).At(0, 256).Bind(FIELD(card.sharpTitleText)),
        Plate(Theme::NIGHT)
            .Size(280, 44)
            .At(0, 16)
            .Hidden()
            .Add(Text({}, Theme::CAPTION_SIZE, WHITE).Fill({12, 0, 12, 0}).Bind(FIELD(card.timeLimitText))),
        Text().Size(300, 52).At(0, -66).Bind(FIELD(card.titleText)),
        Outlined({}, 52, Theme::SUN).Size(300, 64).At(0, -128).Bind(FIELD(card.amountText)),
        BuysWith(*helper, RaisedButton(Tone::Green, price)).Bind(FIELD(card.BuyButton)),
        VideoButton(*helper).Bind(FIELD(card.watchAdButton)), Badge().Hidden().Bind(FIELD(card.newIcon)),
        Compose<ParticleMotionController>().At(0, 124).Bind(helper->parSys));
}

}  // namespace glintrove
