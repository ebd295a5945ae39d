/*
 * Builds the shop page: a strip of section headings, a row of tabs, a back button and the two
 * slide animations. Each tab makes the strip's scroll controller jump to its section. The page's
 * fields are bound on the way, because the cards find their headings through them and ShopAction
 * finds its tabs. The end of the slide in calls ShopAction, and the back button leads through
 * ShopToMenu to the slide out.
 */
#include "engine/animation/animator.h"
#include "screens/older-shop/older_shop_page.h"
#include "screens/older-shop/shop_scroll_controller.h"
#include "ui/kit/kit.h"

namespace glintrove {

namespace {

constexpr float SLIDE_SECONDS = 0.3F;

Node SectionHeading(const std::string& icon) {
    return Plate(Theme::NIGHT.WithA(0.55F)).Size(110, 620).Pivot(LEFT).Add(Icon(icon, 80));
}

NodeOf<Toggle> SectionTab(const std::string& icon, const Words& words, ShopScrollController& strip,
                          void (ShopScrollController::*jump)()) {
    return Tab(icon, words).OnChange(strip, [&strip, jump](bool isOn) {
        // A toggle reports being switched off as well; without this check the tab that loses the
        // selection would also send the strip to its own section.
        if (isOn) (strip.*jump)();
    });
}

}  // namespace

Node OlderShopPage::View(OlderShopPage& page) {
    using Strip = ShopScrollController;
    const auto row = Row(Theme::GAP).Set(&LayoutGroup::padding, {48, 0, 48, 0}).Anchor(LEFT);
    const auto strip = row.Bind(FIELD(page.ShopScrollTransform)).With<Strip>();
    // Four headings are bound twice: to the page, so that cards can line up after them, and to the
    // strip, as the places to jump to. The package heading is bound to neither and must stay the
    // first child, since cards without a heading of their own are put at index 1.
    row.Bind(strip->layoutGrp)
        .Add(SectionHeading("icons/package"),
             SectionHeading("icons/gem").Bind(FIELD(page.GemTransform)).Bind(strip->gemsOffset),
             SectionHeading("icons/gift").Bind(FIELD(page.ChestTransform)).Bind(strip->chestOffset),
             SectionHeading("icons/paw").Bind(FIELD(page.CharacterTransform)).Bind(strip->characterOffset),
             SectionHeading("icons/coin").Bind(FIELD(page.ExchangeTransform)).Bind(strip->exchangeOffset));

    // The order on screen is free to change, because ShopAction picks a tab by its field and not
    // by its place in this row.
    const auto tabs = Row(
        Theme::GAP,
        SectionTab("icons/gem", "older_shop_gems", *strip, &Strip::LerpToGems).Bind(FIELD(page.shopGemToggle)),
        SectionTab("icons/gift", "lobby_chests", *strip, &Strip::LerpToChest).Bind(FIELD(page.shopGachaToggle)),
        SectionTab("icons/paw", "lobby_characters", *strip, &Strip::LerpToCharacter)
            .Bind(FIELD(page.shopCharacterToggle)),
        SectionTab("icons/coin", "older_shop_coins", *strip, &Strip::LerpToExchange).Bind(FIELD(page.shopCoinToggle)));

    const Node sheet =
        Blocker().Add(Picture("kit/page").Fill(), strip, tabs.With<ToggleGroup>().Anchor(BOTTOM).At(0, 30),
                      IconButton(Tone::Blue, "kit/arrow_left")
                          .Anchor(TOP_LEFT)
                          .At(40, -36)
                          .Named("backButton")
                          .OnTap(page, &OlderShopPage::ShopToMenu));

    // The tab is switched on only when the sheet has arrived, at 0.3 s, so the jump to its section
    // does not start during the slide.
    const auto slideIn = AnimationClip()
                             .X(sheet, {{0, CANVAS_WIDTH}, {SLIDE_SECONDS, 0, Ease::OutQuad}})
                             .Call(SLIDE_SECONDS, {&page, &OlderShopPage::ShopAction});
    const auto slideOut =
        AnimationClip().X(sheet, {{0, 0}, {SLIDE_SECONDS, CANVAS_WIDTH, Ease::InQuad}}).Shown(sheet, 0, SLIDE_SECONDS);
    // The trigger's name must match the one that GoMenu sets, or the page would not slide out.
    return Group(sheet)
        .Fill({0, 0, 0, Theme::HEADER_HEIGHT})
        .With<Animator>(AnimatorStates{{.name = "Shop", .clip = slideIn},
                                       {.name = "Menu", .clip = slideOut, .trigger = "menuTrigger"}})
        .Bind(page.menuAnim);
}

}  // namespace glintrove
