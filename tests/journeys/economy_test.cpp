/*
 * Plays through the ways a player earns and spends: chests, shop, store purchases, missions,
 * offers and rewards. Tests prepare an account on the backend, enter the lobby, tap through the
 * screens and let ExpectShown compare the counters with the server's balances. Each balance it
 * returns can serve as the base for the next step, since chests add amounts the tests do not know
 * beforehand. Several tests stop the backend midway to check that a failed call takes nothing and
 * can be tried again.
 */
#include <nlohmann/json.hpp>

#include "core/string_extensions.h"
#include "support/journey.h"

namespace glintrove {
namespace {

using nlohmann::json;

// Unlike a fixture that launches the game itself, this one leaves it to the test to call
// EnterLobby, so matches and chests can be played on the server first and be there when the lobby
// opens.
class Economy : public Journey {
protected:
    // The fixture owns the game and the reference is good as long as launched holds it. A second
    // call would destroy the first game and leave earlier references dangling.
    DrivenGame& EnterLobby(const std::string& locale = "C") {
        launched = LaunchToLobby(account, {.locale = locale});
        return *launched;
    }

    /// Checks the coins and gems that a screen shows against the server's, and returns those.
    Balances ExpectShown(DrivenGame& game, const std::string& coins = "coin", const std::string& gems = "diamond") {
        // Counters get a second and a half to arrive at their final value. Their names differ by
        // screen, coin and diamond in the lobby but coinText and gemText on others, hence the
        // parameters.
        game.Step(1.5F);
        Balances held = backend.BalancesOf(account);
        EXPECT_EQ(game.TextOf(coins), std::to_string(held.coins));
        EXPECT_EQ(game.TextOf(gems), std::to_string(held.gems));
        return held;
    }

    /// Sits through an opening, whose counters must end at the server's balances.
    Balances Collect(DrivenGame& game, const std::string& shot) {
        game.WaitUntilTappable("LayerChestOpen/closeButton");
        Balances held = ExpectShown(game, "topBarCoinCount", "topBarCreditCount");
        game.Shot(shot);
        game.Tap("LayerChestOpen/closeButton");
        return held;
    }

    static void DismissAlert(DrivenGame& game, const std::string& text) {
        // The text is awaited first, so a different alert is not confirmed by mistake. Waiting
        // until it is gone keeps the next step from meeting the old one.
        game.WaitForText(text);
        game.Tap("LayerAlert/confirmButton");
        game.WaitUntilGone("LayerAlert");
    }

    const TestAccount account = backend.AddAccount();
    const Balances start = backend.BalancesOf(account);
    std::unique_ptr<DrivenGame> launched;
};

TEST_F(Economy, ChestsAreOpenedAndRefilled) {
    DrivenGame& game = EnterLobby();
    game.Tap("chestButton");
    game.Tap("normalChestOpenButton");
    // What the chest holds is not known here, so a rise in coins is all that is asked.
    EXPECT_GT(Collect(game, "free_chest").coins, start.coins);

    for (int opening = 0; opening < 2; ++opening) {
        game.Tap("chestButton");
        game.Tap("goldenChestOpenButton");
        for (int skip = 0; skip < 3; ++skip) game.Tap("skipButton");
        game.WaitUntilTappable("LayerChestOpen/closeButton");
        game.Step(8);
        // A set keeps equal positions once: five prizes of which two lie on the same spot give
        // four places, and the sizes differ.
        std::set<std::pair<float, float>> places;
        for (const SeenNode& prize : game.FindAll("prize")) places.emplace(prize.rect.x, prize.rect.y);
        EXPECT_EQ(places.size(), game.FindAll("prize").size()) << "two rewards share a place";
        Collect(game, "golden_chest");
    }
    const Balances opened = ExpectShown(game);
    // The two openings leave five tickets. That is too few for another, so the page offers refills
    // in place of the open button.
    EXPECT_EQ(opened.items.at("golden_chest_ticket"), 5);

    game.Tap("chestButton");
    game.WaitUntilTappable("adRefillButton");
    EXPECT_FALSE(game.Shows("goldenChestOpenButton"));
    const int price = std::stoi(game.TextOf("gemRefillCostText"));
    game.Tap("gemRefillButton");
    game.Tap("LayerPromptSpendGem/confirmButton");
    game.Tap("adRefillButton");
    // This video is skipped and the offer is tapped again; the next one is left to run. The refill
    // by gems goes away after that, and the single price paid shows that the videos cost no gems.
    game.Tap("HouseVideo/skipButton");
    game.Tap("adRefillButton");
    game.WaitUntilGone("gemRefillButton");
    EXPECT_EQ(ExpectShown(game, "coinText", "gemText").gems, opened.gems - price);
}

TEST_F(Economy, TheShopSellsChestsForAVideoOrGemsAndTradesGemsForCoins) {
    DrivenGame& game = EnterLobby();
    game.Tap("shopButton");
    game.Tap("buy_video_chest");
    // The video pays for this chest, so the gems must be exactly those of the start.
    EXPECT_EQ(Collect(game, "video_chest").gems, start.gems);
    game.Tap("buy_character_chest");
    game.Tap("LayerConfirmMessage/confirmButton");
    const Balances bought = Collect(game, "shop_chest");
    EXPECT_EQ(bought.gems, start.gems - 60);

    game.Tap("addCoinButton");
    game.Tap("buy_coins_1");
    game.Tap("LayerConfirmMessage/confirmButton");
    game.Tap("LayerShop/backButton");
    const Balances traded = ExpectShown(game);
    // Counted from the balance after the chest, whose contents had already changed the coins. With
    // 500 gems at the start, 440 are left after the chest and 390 after the trade.
    EXPECT_EQ(traded.gems, bought.gems - 50);
    EXPECT_EQ(traded.coins, bought.coins + 1000);
}

TEST_F(Economy, AStorePurchaseIsCancelledThenPaidOnceEvenWithTheServerGone) {
    DrivenGame& game = EnterLobby();
    game.Tap("ShopGemButton");
    game.Tap("buy_gems_1");
    game.Tap("PurchaseSheet/cancelButton");
    game.Tap("buy_gems_1");
    game.Tap("PurchaseSheet/buyButton");
    DismissAlert(game, "100 gems have been added to your purse.");
    // The cancelled sheet must have added nothing, so one purchase of 100 is the whole difference.
    EXPECT_EQ(ExpectShown(game).gems, start.gems + 100);

    backend.Stop();
    game.Tap("buy_gems_2");
    game.Tap("PurchaseSheet/buyButton");
    game.Tap("LayerAlert/confirmButton");
    // The purchase is paid but the server could not be told. Killing the game shows that the
    // purchase outlives the process: the next launch has to deliver it.
    game.Kill();
    backend.Start();
    game.Relaunch();
    DismissAlert(game, "550 gems have been added to your purse.");
    // 100 from the first purchase and 550 from the second. Delivered twice, the second would make
    // it 1200.
    EXPECT_EQ(ExpectShown(game).gems, start.gems + 650);
}

TEST_F(Economy, AMissionAndAnAchievementAreClaimedAfterARefusedTry) {
    // Opened directly on the server before the game starts, so the mission is ready to claim. The
    // balances are noted afterwards and leave out what these chests gave.
    for (int chest = 0; chest < 2; ++chest) backend.Call(account, "chest_open", {{"chest_key", "power_chest"}});
    const Balances before = backend.BalancesOf(account);
    DrivenGame& game = EnterLobby();
    game.Tap("missionButton");
    game.WaitFor("LayerQuest");
    game.Step(1);
    // Dragging upwards scrolls the list until the mission's button can be reached.
    game.Drag({400, 560}, {400, 120});
    game.WaitUntilTappable("receive_chests");
    game.Shot("mission_ready");
    backend.Stop();
    game.Tap("receive_chests");
    game.Tap("LayerAlert/confirmButton");
    backend.Start();
    game.Tap("receive_chests");
    game.WaitUntilGone("receive_chests");
    // One refused and one accepted claim must pay the 100 coins a single time.
    EXPECT_EQ(ExpectShown(game, "coinText", "gemText").coins, before.coins + 100);

    game.Tap("refreshButton");
    game.WaitUntilTappable("LayerPromptQuestReset/buyButton");
    game.Shot("mission_refresh");
    // No video is ever offered for this, so there is no button for one.
    EXPECT_FALSE(game.Shows("LayerPromptQuestReset/watchAdButton"));
    game.Tap("LayerPromptQuestReset/buyButton");
    game.WaitUntilGone("LayerPromptQuestReset");
    game.Drag({400, 560}, {400, 120});
    game.WaitFor("receive_chests");
    game.Tap("LayerQuest/backButton");
    game.Tap("achievementButton");
    game.WaitFor("LayerAchievement");
    game.Step(1);
    game.Drag({400, 680}, {400, 120});
    game.Tap("receive_chests");
    // The two chests opened at the start still count after the claim, now towards 25.
    game.WaitForText("2/25");
    // The refresh costs 50 gems and the achievement gives 10, so 200 gems would become 160.
    EXPECT_EQ(ExpectShown(game, "coinText", "gemText").gems, before.gems - 50 + 10);
}

TEST_F(Economy, AnOfferIsBoughtOnceHoweverOftenItIsTapped) {
    PlayVersusBehindTheGame({{account, 2}});
    DrivenGame& game = EnterLobby();
    game.Tap("ShopPackageButton");
    game.WaitUntilTappable("LayerPopBanner/buyButton");
    // The place is kept because the banner may already be closing at the second tap, when a search
    // by name could fail.
    const Rect button = game.Find("LayerPopBanner/buyButton").rect;
    for (int tap = 0; tap < 2; ++tap) game.TapAt(button.Centre());
    game.WaitUntilGone("LayerPopBanner");
    EXPECT_FALSE(game.Shows("LayerAlert"));
    // Bought twice, the offer would have taken 80.
    EXPECT_EQ(ExpectShown(game).gems, start.gems - 40);
    EXPECT_FALSE(game.Shows("ShopPackageButton"));
}

TEST_F(Economy, ALostMatchBringsAnOffer) {
    DrivenGame& game = EnterLobby();
    for (const char* button :
         {"playButton", "okBtn", "LayerPowerupSelection/playButton", "LayerPowerupSelection/playButton"})
        game.Tap(button);
    // No move is made between the last play button and the score board; the match runs to its end
    // and is lost.
    game.Tap("ScoreBoardController/okButton", 180);
    // The lobby takes one event at a time: the match's end now, and the loss when a screen next closes.
    game.Tap("missionButton");
    game.Tap("LayerQuest/backButton");
    game.WaitUntilTappable("LayerPopBanner/buyButton");
    EXPECT_EQ(game.TextOf("LayerPopBanner/titleText"), "Comeback Kit");
    game.Tap("LayerPopBanner/buyButton");
    game.WaitUntilGone("LayerPopBanner");
    EXPECT_EQ(ExpectShown(game).powerUps.at("PupB005"), start.powerUps.at("PupB005") + 3);
}

TEST_F(Economy, SpendingScreensStayUsableWhenTheServerRefusesOrIsGone) {
    DrivenGame& game = EnterLobby();
    // The trades use up gems behind the running game until the royal chest costs more than is
    // left. The balances are noted after them, so they do not count as a change.
    for (int trade = 0; trade < 4; ++trade) backend.Call(account, "trade", {{"trade_product_key", "coins_3"}});
    const Balances before = backend.BalancesOf(account);
    game.Tap("shopButton");
    game.Tap("buy_royal_chest");
    game.Tap("LayerConfirmMessage/confirmButton");
    DismissAlert(game, "Not enough gems.");

    backend.Stop();
    for (const char* button : {"buy_video_chest", "buy_daily_gift"}) {
        game.Tap(button);
        game.Tap("LayerAlert/confirmButton");
    }
    game.Tap("LayerShop/backButton");
    game.Tap("chestButton");
    game.Tap("goldenChestOpenButton");
    game.Tap("LayerAlert/confirmButton");
    backend.Start();
    // Compares all balances, so the failed golden chest may not have taken its tickets either.
    EXPECT_EQ(backend.BalancesOf(account), before);
    game.Tap("goldenChestOpenButton");
    Collect(game, "after_the_outage");
}

TEST_F(Economy, TheLobbyAnnouncesALevelItsPowerUpAndAReward) {
    const json registered = backend.Call({}, "user_register", {{"name", "Ann"}, {"language", "en"}})["response"];
    const TestAccount ann{registered["user_id"], registered["user_token"]};
    backend.Call(ann, "user_update_tutorial_step", {{"step", 1023}, {"completed", 1}});
    // The second player is the fixture's account. These matches are played before Ann's first
    // launch, so the level she reaches is waiting to be announced.
    for (int win = 0; win < 2; ++win) PlayVersusBehindTheGame({{account, 2}, {ann, 1}});

    // Launch is used rather than EnterLobby because announcements stand before the lobby. They are
    // dismissed in the order level, power-up, offer, and ReachLobby follows after the last.
    DrivenGame game = Launch({.account = ann.Argument()});
    DismissAlert(game, "You reached level 2! Gems +10, stamina +1.");
    game.WaitUntilTappable("LayerPopNewSkill/closeButton");
    EXPECT_EQ(game.TextOf("LayerPopNewSkill/descText"), "Splashes paint that your rival has to rub off.");
    game.Shot("power_up");
    game.Tap("LayerPopNewSkill/closeButton");
    game.WaitUntilTappable("LayerPopBanner/buyButton");
    game.Step(1);
    game.Shot("starter_offer");
    game.Tap("LayerPopBanner/buyButton");
    game.Tap("PurchaseSheet/buyButton");
    DismissAlert(game, "You received 300 gems, 3000 coins and 20 chest tickets.");
    ReachLobby(game);
    game.Shot("lobby");

    game.Tap("settingsButton");
    game.Tap("socialButton");
    game.Tap("bindButton");
    game.Step(1);
    game.Tap("LayerSocialNetwork/closeButton");
    game.Tap("LayerSettings/closeButton");
    // The reward is announced once the settings are closed, not while they cover the lobby.
    game.WaitUntilTappable("LayerPopNewReward/closeButton");
    EXPECT_EQ(game.TextOf("LayerPopNewReward/qtyText"), "x50");
    game.Shot("reward");
}

class EconomyTour : public Economy, public testing::WithParamInterface<const char*> {};

// A missing text or sprite fails the journey; the screenshots are for people to look at.
TEST_P(EconomyTour, ShowsEveryScreen) {
    // The language is stored on the server before launch, and the locale passed below must agree
    // with it: zh-TW becomes zh_TW, while en stays as it is.
    backend.Call(account, "user_update_language", {{"language", GetParam()}});
    backend.Call(account, "chest_open", {{"chest_key", "golden_chest"}});
    PlayVersusBehindTheGame({{account, 2}});
    DrivenGame& game = EnterLobby(ReplaceAll(GetParam(), "-", "_"));
    // Opens a screen, gives it time to settle and names the picture after the button that led
    // there.
    const auto look = [&](const std::string& button, const std::string& screen, float seconds = 1) {
        game.Tap(button);
        game.WaitFor(screen);
        game.Step(seconds);
        game.Shot(button);
    };
    // The first pair spells out its type and the braced ones after it take the same. Escape
    // returns to the lobby, where the next button lies.
    for (const auto& [button, screen] : {std::pair{"ShopPackageButton", "LayerPopBanner"},
                                         {"missionButton", "LayerQuest"},
                                         {"achievementButton", "LayerAchievement"}}) {
        look(button, screen);
        game.PressKey("Escape");
    }
    look("chestButton", "LayerChests");
    // The picture is taken partway through the opening; Collect then waits for its end and takes
    // another.
    look("goldenChestOpenButton", "LayerChestOpen", 4.8F);
    Collect(game, "rewards");
    look("shopButton", "LayerShop");
    look("buy_video_chest", "HouseVideo", 4.5F);
    game.Tap("HouseVideo/skipButton");
    look("addGemButton", "LayerShop");
    look("buy_gems_1", "PurchaseSheet");
}

INSTANTIATE_TEST_SUITE_P(Languages, EconomyTour, testing::Values("en", "zh-TW", "zh-CN"));

}  // namespace
}  // namespace glintrove
