/*
 * Plays the collection screens of a running game against a test backend: characters, album,
 * skills, the player's name, the language and the move of an account to a second game. The fixture
 * adds an account, notes its balances and brings the game to the lobby before a test body starts.
 * Tests tap nodes by name, then compare what the screen shows with what the backend has recorded.
 * Prices and starting values are read before the tap that changes them.
 */
#include <nlohmann/json.hpp>

#include "engine/render/bitmap.h"
#include "platform/files.h"
#include "support/journey.h"

namespace glintrove {
namespace {

/// What a player owns: characters, skills and the account itself.
class Collection : public Journey {
protected:
    void OpenFromSidePanel(const std::string& button) {
        game->Tap("leftSideTabButton");
        game->Tap(button);
    }

    // The slash picks a node below a named one. Names such as upgradeButton occur on a card and on
    // the page behind it, so the parent has to be given.
    void Unfold(const std::string& character) { game->Tap("card_" + character + "/cardButton"); }

    /// What the server holds, once the header of the open page agrees with it.
    Balances Settled() {
        // The header gets two seconds to catch up. Coins are the one balance compared with the
        // screen; a test that cares about levels checks the returned value itself.
        game->Step(2);
        Balances held = backend.BalancesOf(account);
        EXPECT_EQ(game->TextOf("coinText"), std::to_string(held.coins));
        return held;
    }

    // These are initialised in the order they are declared. The account must exist before its
    // balances are read, and the balances are read before the game starts, so nothing the game
    // does at launch can slip into start.
    const TestAccount account = backend.AddAccount();
    const Balances start = backend.BalancesOf(account);
    const std::unique_ptr<DrivenGame> game = LaunchToLobby(account);
};

TEST_F(Collection, CharactersAreUpgradedUnlockedAndChosen) {
    OpenFromSidePanel("characterButton");
    Unfold("sprig");
    game->WaitUntilTappable("card_sprig/upgradeButton");
    // Read off the card before buying, so that the coins taken are checked against the price the
    // player saw.
    const int64_t price = std::stoll(game->TextOf("card_sprig/upgradeCostText"));
    game->Step(0.5F);
    game->Shot("characters");
    game->Tap("card_sprig/upgradeButton");

    game->WaitUntilTappable("LayerCharacterUpgradeInfo/upgradeButton");
    game->Shot("details");
    // The place is looked up once and tapped three times without waiting in between. One level and
    // one price are all that may change: with 500 coins and a price of 100, 400 must be left, not
    // 200.
    const Vec2 button = game->Find("LayerCharacterUpgradeInfo/upgradeButton").rect.Centre();
    for (int tap = 0; tap < 3; ++tap) game->TapAt(button);
    const Balances upgraded = Settled();
    EXPECT_EQ(upgraded.characterLevels.at("sprig"), start.characterLevels.at("sprig") + 1);
    EXPECT_EQ(upgraded.coins, start.coins - price);
    EXPECT_EQ(game->TextOf("LayerCharacterUpgradeInfo/levelText"),
              std::to_string(upgraded.characterLevels.at("sprig")));
    game->PressKey("Escape");

    Unfold("mango");
    game->Tap("card_mango/upgradeButton");
    game->Tap("LayerCharacterUpgradeInfo/upgradeButton");
    // The same buttons unlock a character: a single upgrade has to bring mango to level 1.
    EXPECT_EQ(Settled().characterLevels.at("mango"), 1);
    game->PressKey("Escape");

    Unfold("mango");
    game->Tap("card_mango/useButton");
    // Waiting for the new tick gives the choice time to go through; looking at once for sprig's
    // old tick could still find it.
    game->WaitFor("card_mango/selectedTick");
    EXPECT_FALSE(game->Shows("card_sprig/selectedTick"));
    EXPECT_EQ(backend.Record(account, "status").at("character_id"), "mango");

    // Settled runs first, so its two seconds have passed before the offer is read. Both must be
    // read before the sale, which takes the button away.
    const int64_t before = Settled().coins, offer = std::stoll(game->TextOf("sellPrice"));
    game->Tap("sellButton");
    game->Tap("LayerPromptShardTransfer/confirmButton");
    game->WaitUntilGone("sellButton");
    EXPECT_EQ(Settled().coins, before + offer);
}

TEST_F(Collection, AlbumAndProgressAreBrowsed) {
    OpenFromSidePanel("characterButton");
    game->Tap("leftArrow");
    game->WaitFor("card_nova_b/lockedMask");
    Unfold("nova_b");
    // Unfolding the card of a locked character must not bring up the panel of buttons.
    EXPECT_FALSE(game->Shows("buttonPanel"));

    game->Tap("collectionButton");
    // The tags count from zero, so levelTags1 is the one that leads to the text about level 2.
    game->Tap("levelTags1");
    EXPECT_THAT(game->TextOf("skillDescription"), testing::HasSubstr("level 2"));
    game->Shot("album");
    // Kept for two checks: a photo 100 wide must grow beyond 200 when held up, and on reopening
    // the album its x must be back within 2 of this one.
    const Rect lying = game->Find("photos0").rect;
    game->Tap("photos0");
    game->Step(0.5F);
    EXPECT_GT(game->Find("photoBg/photos0").rect.width, 2 * lying.width);
    game->Shot("photo");

    // Closed with a photo held up, the album has it back in its place next time.
    game->PressKey("Escape");
    game->Tap("collectionButton");
    game->WaitUntilTappable("photos0");
    EXPECT_NEAR(game->Find("photos0").rect.x, lying.x, 2);
    game->Tap("LayerCollections/rightArrow");
    game->WaitForText("mirror power-up");
    game->PressKey("Escape");

    game->Tap("progressButton");
    game->WaitFor("UIPowerupSlot1");
    game->Step(0.5F);
    game->Shot("progress");
}

TEST_F(Collection, SkillsAreEquippedUpgradedAndSold) {
    OpenFromSidePanel("skillsButton");
    game->Tap("slot2/UISkillSlot");
    game->Tap("card_LRFlip");
    game->WaitUntilTappable("useButton");
    game->Shot("skills");
    game->Tap("useButton");
    // The third slot was tapped, yet the skill lands in slot1, right behind Guard. The list is
    // filled without gaps, and the server's copy is compared in the same order.
    game->WaitFor("slot1/skillName");
    game->Shot("slots");
    EXPECT_EQ(backend.Record(account, "status").at("skill_id_list"), nlohmann::json({"Guard", "LRFlip"}));

    game->Tap("slot0/UISkillSlot");
    game->Tap("card_Guard");
    game->Tap("upgradeButton");
    game->WaitUntilTappable("LayerSkillUpgradeInfo/upgradeButton");
    game->Shot("upgrade");
    const int64_t price = std::stoll(game->TextOf("costText"));
    game->Tap("LayerSkillUpgradeInfo/upgradeButton");
    game->WaitUntilTappable("LayerSkillUpgradeResult/closeButton");
    game->Shot("upgraded");
    // The result lies over the upgrade page, so the two are closed from the top down before the
    // header is read.
    game->Tap("LayerSkillUpgradeResult/closeButton");
    game->Tap("LayerSkillUpgradeInfo/closeButton");
    const Balances upgraded = Settled();
    EXPECT_EQ(upgraded.skillLevels.at("Guard"), start.skillLevels.at("Guard") + 1);
    EXPECT_EQ(upgraded.coins, start.coins - price);

    const int64_t offer = std::stoll(game->TextOf("sellPrice"));
    game->Tap("sellButton");
    // Measured from the balance after the upgrade, not from start, because the upgrade has already
    // taken its price.
    EXPECT_EQ(Settled().coins, upgraded.coins + offer);
    game->Tap("removeButton");
    // Guard leaves slot0 and LRFlip moves down into its place, so it is slot1 that loses its name.
    game->WaitUntilGone("slot1/skillName");
    EXPECT_EQ(backend.Record(account, "status").at("skill_id_list"), nlohmann::json({"LRFlip"}));
}

TEST_F(Collection, FailedCallsChangeNothingAndLeaveTheScreensUsable) {
    const auto dismissAlert = [&] { game->Tap("LayerAlert/confirmButton"); };
    OpenFromSidePanel("characterButton");
    // The page is opened while the server still answers. From here up to Start, all taps are made
    // without it.
    backend.Stop();
    Unfold("bubbin");
    game->Tap("card_bubbin/useButton");
    dismissAlert();
    game->Tap("leftArrow");
    game->Tap("rightArrow");
    // Turning the page away and back must not show bubbin as chosen: the failed call may not leave
    // its choice behind in the game.
    EXPECT_TRUE(game->Shows("card_sprig/selectedTick"));

    Unfold("sprig");
    game->Tap("card_sprig/upgradeButton");
    // The second attempt shows that the first failure left the upgrade button working.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game->Tap("LayerCharacterUpgradeInfo/upgradeButton");
        dismissAlert();
    }
    game->Tap("LayerCharacterUpgradeInfo/closeButton");
    game->Tap("LayerCharacterSelection/closeButton");

    game->Tap("skillsButton");
    game->Tap("slot0/UISkillSlot");
    game->Tap("removeButton");
    dismissAlert();
    game->Tap("slot0/UISkillSlot");
    game->Tap("card_Guard");
    // The removal failed, so Guard must still be marked as equipped on its card.
    EXPECT_TRUE(game->Shows("card_Guard/eqiupppedMarker"));
    game->Tap("upgradeButton");
    game->Tap("LayerSkillUpgradeInfo/upgradeButton");
    dismissAlert();
    game->WaitUntilTappable("LayerSkillUpgradeInfo/upgradeButton");

    backend.Start();
    Balances held = backend.BalancesOf(account);
    // The whole of the balances is compared, so stamina is set equal first to leave it out. A
    // coin, gem or level that changed would fail the test.
    held.stamina = start.stamina;
    EXPECT_EQ(held, start);
}

TEST_F(Collection, NameAndLanguageAreChanged) {
    game->Tap("profileButton");
    game->Tap("ownedButton");
    game->WaitUntilTappable("okButton");
    game->Type("  Ann小安 ");
    game->Shot("rename");
    game->PressKey("Enter");
    game->WaitUntilGone("LayerNameChange");
    // The blanks typed around the name must be gone both from the server's record and from the
    // lobby.
    EXPECT_EQ(backend.Record(account, "status").at("name"), "Ann小安");
    EXPECT_EQ(game->TextOf("playerNameText"), "Ann小安");
    game->PressKey("Escape");

    game->Tap("settingsButton");
    game->WaitUntilTappable("languageButton");
    game->Shot("settings");
    game->Tap("languageButton");
    game->TapText("繁體中文");
    game->WaitForText("語言");
    game->Step(0.3F);
    game->Shot("language");
    // The choice of language has to outlast a restart, so the last text is looked for in a newly
    // launched game.
    game->Relaunch();
    game->WaitForText("對戰", 60);
}

TEST_F(Collection, ARefusedNameIsToldWhatWasWrongAndTheFieldCountsCharactersAsTheServer) {
    const std::string before = backend.Record(account, "status").at("name");
    game->Tap("profileButton");
    game->Tap("ownedButton");
    game->WaitUntilTappable("okButton");
    // U+2800 is the empty Braille pattern. Unicode does not class it as white space although
    // nothing is seen of it, and unlike the blanks in ANameOfBlanksIsNotSent it gets an alert.
    game->Type("\u2800\u2800\u2800");
    game->PressKey("Enter");
    game->WaitForText("Your name needs at least one letter, number or emoji that can be seen.");
    game->Shot("refused");
    game->Tap("LayerAlert/confirmButton");
    EXPECT_EQ(backend.Record(account, "status").at("name"), before);
    game->Tap("LayerNameChange/closeButton");

    // Thirteen flags are typed; the twelve that the server takes are sent.
    std::string flags;
    for (int i = 0; i < 13; ++i) flags += "\U0001F1EF\U0001F1F5";
    game->Tap("ownedButton");
    game->WaitUntilTappable("okButton");
    game->Type(flags);
    game->PressKey("Enter");
    game->WaitUntilGone("LayerNameChange");
    // A flag is two code points of four bytes each in UTF-8, so twelve flags are the first 96 of
    // the 104 bytes typed.
    EXPECT_EQ(backend.Record(account, "status").at("name"), flags.substr(0, 12 * 8));

    // Thirty men joined into no family are thirty pictures; the field keeps twelve, and no joiner after them.
    const auto joinedMen = [](int count) {
        // Builds count men with a joiner between neighbours and none at either end. For 12 that is
        // 12 men and 11 joiners, which is why the shortened name can be compared with
        // joinedMen(12).
        std::string men = "\U0001F468";
        for (int i = 1; i < count; ++i) men += "\u200D\U0001F468";
        return men;
    };
    game->Tap("ownedButton");
    game->WaitUntilTappable("okButton");
    game->Type(joinedMen(30));
    game->PressKey("Enter");
    game->WaitUntilGone("LayerNameChange");
    EXPECT_EQ(backend.Record(account, "status").at("name"), joinedMen(12));
}

// A keyboard sends a skin tone, a joiner, a vowel sign or a flag's second half as a key of its own.
TEST_F(Collection, AFullNameTakesNoPartOfACharacterTypedKeyByKey) {
    const auto times = [](std::string_view piece, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += piece;
        return text;
    };
    // Each case holds a shot name, a name of twelve characters that fills the field, and the keys
    // of one more character. Some full names end in something a loose part could cling to: the
    // Thai vowel sign to U+0E01, or U+20E3 to the letter l.
    const std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> cases = {
        {"thumbs", times("\U0001F44D\U0001F3FD", 12), {"\U0001F44D", "\U0001F3FD"}},
        {"technologist", times("a", 11) + "\U0001F600", {"\U0001F469", "\u200D", "\U0001F4BB"}},
        {"thai", times("a", 11) + "\u0E01", {"\u0E17", "\u0E35"}},
        {"keycap", times("a", 11) + "l", {"1", "\uFE0F", "\u20E3"}},
        {"flags", times("\U0001F1EF\U0001F1F5", 12), {"\U0001F1EF", "\U0001F1F5"}},
    };
    game->Tap("profileButton");
    for (const auto& [shot, full, keys] : cases) {
        game->Tap("ownedButton");
        game->WaitUntilTappable("okButton");
        game->Type(full);
        // One call per key, so the field has to judge a part before the rest of its character
        // arrives. The name must come out exactly as it was before these keys.
        for (const std::string& key : keys) game->Type(key);
        game->Step(0.3F);
        game->Shot("full_" + shot);
        game->PressKey("Enter");
        game->WaitUntilGone("LayerNameChange");
        EXPECT_EQ(backend.Record(account, "status").at("name"), full) << shot;
    }
}

// What keyboards give for a blank: the spaces of typesetting, the wide one of Chinese, the no-break space and the
// fillers of Hangul.
TEST_F(Collection, ANameOfBlanksIsNotSent) {
    const std::string before = backend.Record(account, "status").at("name");
    game->Tap("profileButton");
    game->Tap("ownedButton");
    game->WaitUntilTappable("okButton");
    for (const char* blank : {"\u2002", "\u2003", "\u205F", "\u3000", "\u00A0", "\u3164", "\u115F"}) {
        game->Type(std::string(blank) + blank);
        game->PressKey("Enter");
        // An alert would need a moment to appear, so a second passes before its absence means
        // anything.
        game->Step(1);
        EXPECT_TRUE(game->Shows("LayerNameChange") && !game->Shows("LayerAlert")) << blank;
        // Two blanks were typed, so two Backspaces empty the field for the next kind.
        for (int i = 0; i < 2; ++i) game->PressKey("Backspace");
    }
    EXPECT_EQ(game->LogText().find("Cannot Change Player Name!"), std::string::npos);
    EXPECT_EQ(backend.Record(account, "status").at("name"), before);
    // The field kept the keyboard through every Enter.
    game->Type("Ann\nLee");
    game->PressKey("Enter");
    game->WaitUntilGone("LayerNameChange");
    // The line break typed in the middle is stored as a space.
    EXPECT_EQ(backend.Record(account, "status").at("name"), "Ann Lee");
}

TEST_F(Collection, TheNameFieldTakesOnlyWhatTheGameDraws) {
    game->Tap("profileButton");
    game->Tap("ownedButton");
    game->WaitUntilTappable("okButton");
    // The musical symbol U+1D159, the object replacement character and the combining accent are
    // dropped while Ann stays, so the field filters its input rather than refusing it whole. The
    // Hebrew letter typed next is kept.
    game->Type("Ann\U0001D159\uFFFC\u0301");
    game->Type("\u05E9");
    game->PressKey("Enter");
    game->WaitUntilGone("LayerNameChange");
    EXPECT_EQ(backend.Record(account, "status").at("name"), "Ann\u05E9");
}

TEST_F(Collection, AnEmojiInTheNameIsDrawnInItsOwnColours) {
    game->Tap("profileButton");
    game->Tap("ownedButton");
    game->WaitUntilTappable("okButton");
    game->Type("é/😀");
    game->PressKey("Enter");
    game->WaitUntilGone("LayerNameChange");
    EXPECT_EQ(backend.Record(account, "status").at("name"), "é/😀");
    game->Step(0.3F);
    game->Shot("emoji_name");

    // The name is dark on a light panel, so yellow comes from the emoji alone.
    const Rect name = game->Find("playerNameText").rect;
    const Bitmap shot = Bitmap::Decode(ReadFile(DrivenGame::ArtifactFolder() / "emoji_name.png").value()).value();
    int yellow = 0;
    for (int y = RoundToInt(name.y); y < name.y + name.height; ++y) {
        for (int x = RoundToInt(name.x); x < name.x + name.width; ++x) {
            // The rectangle's y and the bitmap's rows run in opposite directions: in a picture of
            // 720 rows, y = 0 reads row 719.
            const Pixel& pixel = shot.At(x, shot.Height() - 1 - y);
            // The comparison adds 1 or 0. A pixel of 255, 200, 50 counts; white does not, because
            // its blue is too high.
            yellow += pixel.r > 200 && pixel.g > 140 && pixel.b < 110;
        }
    }
    EXPECT_GT(yellow, 200) << "of the name's pixels are the emoji's yellow";
}

TEST_F(Collection, AccountMovesToASecondHome) {
    game->Tap("settingsButton");
    game->Tap("linkDeviceButton");
    game->Tap("generateButton");
    // The code is read once the button can be tapped again after generating.
    game->WaitUntilTappable("generateButton");
    game->Shot("code");
    const std::string code = game->TextOf("transferCodeText"), name = game->TextOf("playername");

    // Launched without an account of the first game, so it has a name of its own. That name must
    // survive the wrong code and give way to the first player's after the right one.
    const auto second = LaunchToLobby();
    const std::string ownName = second->TextOf("playername");
    second->Tap("settingsButton");
    second->Tap("transferCodeButton");
    second->WaitUntilTappable("okButton");
    second->Type("X");
    second->Tap("okButton");
    second->WaitFor("warningText");
    second->Shot("refused");
    EXPECT_EQ(second->TextOf("playername"), ownName);

    second->Tap("transferCodeInput");
    // One Backspace removes the X that was refused. The right code is then typed with a blank on
    // both sides, which must do no harm.
    second->PressKey("Backspace");
    second->Type(" " + code + " ");
    second->Tap("okButton");
    second->WaitUntilGone("LayerSettings");
    ReachLobby(*second);
    EXPECT_EQ(second->TextOf("playername"), name);
    // The code hands over an account, so neither game may write it to its log.
    EXPECT_THAT(second->LogText() + game->LogText(), testing::Not(testing::HasSubstr(code)));
}

}  // namespace
}  // namespace glintrove
