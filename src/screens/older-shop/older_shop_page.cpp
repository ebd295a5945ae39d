/*
 * Keeps the shop page that awoke last where other code can find it, switches on the requested tab,
 * and triggers the animation that takes the page away.
 */
#include "screens/older-shop/older_shop_page.h"

#include <array>

#include "core/routines/component_routines.h"
#include "engine/animation/animator.h"
#include "engine/scene/shared.h"
#include "engine/widgets/toggle.h"

namespace glintrove {

namespace {

constexpr double LEAVING_DELAY_SECONDS = 0.5;

struct PlacedPage {
    Ref<OlderShopPage> instance;
};

}  // namespace

OlderShopPage* OlderShopPage::Instance() {
    return Shared<PlacedPage>().instance;
}

void OlderShopPage::Awake() {
    Shared<PlacedPage>().instance = this;
}

void OlderShopPage::ShopAction() {
    const std::array tabs{shopGemToggle, shopGachaToggle, shopCharacterToggle, shopCoinToggle};
    // The action counts from 1: 3 picks index 2, the characters. A value outside 1 to 4 leaves the
    // tabs alone.
    if (shopAction >= 1 && shopAction <= std::ssize(tabs)) tabs[shopAction - 1]->SetOn(true);
}

void OlderShopPage::ShopToMenu() {
    RunAfter(this, LEAVING_DELAY_SECONDS, [this] { GoMenu(); });
}

void OlderShopPage::GoMenu() {
    menuAnim->SetTrigger("menuTrigger");
}

}  // namespace glintrove
