/*
 * Plays the older shop and the chest page inside a running game, then compares what the header
 * shows, what User::Current holds and what the backend has booked. Pages are placed under the
 * menu's own object, so the menu has to be up first. Tap and Buy go through Await, which waits for
 * an object to exist and be reachable, so a step that never appears fails at the tap that needs
 * it. Expected balances are relative to the ones read at the start.
 */
#include <gmock/gmock.h>

#include "app/menu/game_menu_ui_manager.h"
#include "data/player/user.h"
#include "data/store_keys.h"
#include "engine/animation/particle_system.h"
#include "engine/render/bitmap.h"
#include "engine/render/painter.h"
#include "engine/widgets/image.h"
#include "platform/files.h"
#include "screens/chests/open_chest_controller.h"
#include "screens/chests/particle_motion_controller.h"
#include "screens/older-shop/older_shop_page.h"
#include "screens/older-shop/shop_catalog.h"
#include "screens/older-shop/shop_good_controller.h"
#include "support/driven_game.h"
#include "support/live_game.h"
#include "support/stored_records.h"

namespace glintrove {
namespace {

using testing::ElementsAre;

class OlderPages : public testing::Test, protected LiveGame {
protected:
    OlderPages() { Await("shopButton"); }

    template <class Page>
    static Page& Place() {
        return Instantiate(Compose<Page>(), &GameMenuUIManager::Instance()->GetObject());
    }

    void OpenShop() {
        Place<OlderShopPage>();
        LoadShopData();
        robot.Step(1);
    }

    static bool Shows(const std::string& name) { return !Robot::FindByName(name).empty(); }
    static std::string TextOf(const std::string& name) { return Robot::TextOf(*Robot::FindByName(name).at(0)); }

    Object& Await(const std::string& name) {
        Until([&] { return Shows(name) && Robot::IsWithinReach(*Robot::FindByName(name)[0]); });
        // Being within reach is not enough while things still move, so this lets them settle. The
        // object is then looked up again, as it may have been replaced meanwhile.
        robot.Step(0.6F);
        return *Robot::FindByName(name).at(0);
    }

    void Tap(const std::string& name) { robot.Tap(Await(name)); }

    // Ends at the confirmed prompt. A good sold for money still has its purchase sheet to answer
    // after this.
    void Buy(const std::string& product) {
        Tap("good_" + product + "/BuyButton");
        Tap("LayerPromptPurchase/confirmButton");
    }

    // Only writes a picture for people to look at; nothing is compared with it.
    static void Shot(const std::string& name) {
        WriteFile(DrivenGame::ArtifactFolder() / (name + ".png"), Painter::Capture(1280, 720).EncodePng());
    }

    // Initialised after the LiveGame base and before the constructor's body waits for the menu, so
    // it holds the balances from before any purchase.
    const Balances start = backend.BalancesOf(account);
};

TEST_F(OlderPages, TheShopSellsCoinsAndAChestForGems) {
    OpenShop();
    Tap("shopCoinToggle");
    Await("good_coins_1/BuyButton");
    // The third coin pack is listed ahead of the first.
    EXPECT_LT(Robot::FindByName("good_coins_3")[0]->SiblingIndex(),
              Robot::FindByName("good_coins_1")[0]->SiblingIndex());
    Tap("good_coins_1/BuyButton");
    Await("LayerPromptPurchase/confirmButton");
    Shot("prompt");
    Tap("LayerPromptPurchase/confirmButton");
    // Waits for the header to reach the exact sum, and only then is the backend asked about the
    // price of 50.
    Until([&] { return TextOf("coin") == std::to_string(start.coins + 1000); });
    robot.Step(0.6F);
    Shot("coins");
    EXPECT_EQ(backend.BalancesOf(account).gems, start.gems - 50);

    Tap("shopGachaToggle");
    Await("good_character_chest/BuyButton");
    Shot("chests");
    Buy("character_chest");
    Tap("LayerChestOpen/closeButton");
    // 50 for the coins and 60 for the chest make 110.
    EXPECT_EQ(backend.BalancesOf(account).gems, start.gems - 110);

    // One gem short of the chest's price, in the local user only. The buy button now leads to
    // LayerShop instead of the purchase prompt.
    User::Current()->credits = 59;
    Tap("good_character_chest/BuyButton");
    Tap("LayerShop/backButton");

    Tap("OlderShopPage/backButton");
    Await("shopButton");
}

TEST_F(OlderPages, GemsForMoneyComeOnlyOnceTheStoreIsPaid) {
    OpenShop();
    Buy("gems_1");
    Tap("PurchaseSheet/cancelButton");
    EXPECT_EQ(User::Current()->credits, start.gems);

    Buy("gems_1");
    Tap("PurchaseSheet/buyButton");
    Await("LayerAlert/confirmButton");
    // The local user and the backend have to agree once the sheet is paid; cancelling it before
    // changed nothing.
    EXPECT_EQ(User::Current()->credits, start.gems + 100);
    EXPECT_EQ(backend.BalancesOf(account).gems, start.gems + 100);
}

TEST_F(OlderPages, AChestVideoIsPresentedOnceAndATimedGoodExpires) {
    StoreRecord(StoreKey::CHEST, R"({"items": [{"key": "advertisement_chest", "name": "shop_video"}]})");
    OpenShop();
    ShopData timed;
    timed.productID = "timed";
    timed.timeLimited = true;
    // Still listed one second in, and gone after five, past its limit of four.
    timed.timeLimit = DateTimeHelper::UtcNow() + std::chrono::seconds(4);
    ShopGoodController::CreateShopGood(timed);
    robot.Step(1);
    EXPECT_TRUE(Shows("good_timed/timeLimitText"));
    robot.Step(4);
    EXPECT_FALSE(Shows("good_timed"));

    Tap("shopGachaToggle");
    Tap("watchAdButton");
    Await("LayerChestOpen/closeButton");
    // Exactly one chest page may be open, so a video that presented its chest twice would fail
    // here.
    EXPECT_EQ(Robot::FindByName("LayerChestOpen").size(), 1);
    EXPECT_EQ(backend.BalancesOf(account).gems, start.gems);
}

TEST_F(OlderPages, TheChestPageRevealsWhatThereIsATapAtATime) {
    auto& page = Place<OpenChestController>();
    const auto reveal = [&](const Reward& reward) {
        page.ShowPage(ChestContent::GenerateGoldenChest(reward));
        std::vector<std::string> seen;
        // A page with one reward takes two taps: the first reveals it, the second removes
        // nextButton. The bound of 9 ends the loop if the button never goes away.
        for (robot.Step(1); Shows("nextButton") && seen.size() < 9;) {
            robot.Tap(Vec2());
            robot.Step(0.6F);
            // The last tap closes the reveal, so the texts must not be read any more; TextOf would
            // throw on a name that finds nothing.
            if (!Shows("nextButton")) break;
            seen.push_back(TextOf("OpenChestController/amountText") + "," + TextOf("nextText"));
            EXPECT_TRUE(page.loot->sprite);
            Shot("reveal");
        }
        return seen;
    };
    Reward reward;
    reward.credit = 3;
    EXPECT_THAT(reveal(reward), ElementsAre("X 3,"));
    EXPECT_FALSE(page.coinParSys->partSys->IsPlaying());

    // The header catches up when the first gem reaches it, and only then.
    User::Current()->credits = 7;
    Until([&] { return TextOf("diamond") == "7"; }, 1.5F);
    User::Current()->credits = 8;
    robot.Step(0.3F);
    EXPECT_EQ(TextOf("diamond"), "7");

    // The same reward is used again. With no credit left, only coins and the item are revealed,
    // and "NEXT" shows only while another one follows.
    reward.credit = 0;
    reward.coin = 40;
    reward.item.emplace_back().id = "sprig_shard";
    reward.item.back().qty = 2;
    EXPECT_THAT(reveal(reward), ElementsAre("X 40,NEXT", "X 2,"));
}

}  // namespace
}  // namespace glintrove
