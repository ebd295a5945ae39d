/*
 * Checks that lookups built from stored records follow the store: after a first record, a
 * replacement, a clear and a pause of notifications. Records are put in as JSON through
 * StoreRecord, which stands in for the server's answers, and are then read back through the static
 * lookups. Further tests cover malformed tables, language changes with their fonts, photo channels
 * and the configuration shipped with the game.
 */
#include <gmock/gmock.h>

#include "data/config/game_settings.h"
#include "data/gr_model_factory.h"
#include "data/player/user_items.h"
#include "data/stored_items.h"
#include "data/tables/data_items.h"
#include "data/tables/data_shops.h"
#include "data/tables/data_texts.h"
#include "data/tables/popup_texts.h"
#include "engine/text/font.h"
#include "server/rpc/rpc_response.h"
#include "support/engine_test.h"
#include "support/stored_records.h"

namespace glintrove {
namespace {

using testing::ElementsAre;
using Lookups = EngineTest;

void StoreTickets(int count) {
    StoreRecord("user_item",
                fmt::format(R"({{"items":[{{"item_id":"t","qty":99}},{{"item_id":"t","qty":{}}}]}})", count));
}

TEST_F(Lookups, FollowTheStoreFromBeforeTheFirstRecordAndAcrossAClear) {
    // Asking before a record exists must give an empty answer and must not keep later records from
    // being seen.
    EXPECT_EQ(UserItems::GetItemCount("t"), 0);
    EXPECT_EQ(GameSettings::GetInstance()->GetItemSettings("t"), nullptr);
    StoreTickets(2);
    StoreRecord("item", R"({"items":[{"id":"t"}]})");
    const auto held = UserItems::GetItemForKey("t");
    EXPECT_NE(GameSettings::GetInstance()->GetItemSettings("t"), nullptr);

    StorageManager::GetInstance()->Clear();
    StoreTickets(3);
    EXPECT_EQ(UserItems::GetItemCount("t"), 3);
    // The item fetched before the clear is still valid and keeps its old quantity.
    EXPECT_EQ(held->qty, 2);
}

TEST_F(Lookups, StandStillWhileNotificationsAreHeld) {
    StoreTickets(2);
    StorageManager::GetInstance()->PauseNotifications();
    // Both records arrive during the pause, so the lookup stays at 2 and then goes straight to the
    // latest, 4.
    StoreTickets(3);
    StoreTickets(4);
    EXPECT_EQ(UserItems::GetItemCount("t"), 2);
    StorageManager::GetInstance()->ResumeNotifications();
    EXPECT_EQ(UserItems::GetItemCount("t"), 4);
}

TEST_F(Lookups, AMalformedTableYieldsNoModel) {
    const GRModelFactory factory;
    // A boolean does not convert to the number that feature needs, and one such field rejects the
    // whole table. The text "1" does convert.
    EXPECT_EQ(factory.CreateModelFromData<DataShops>(R"({"items":[{"item_list":[{"feature":true}]}]})"), nullptr);
    EXPECT_EQ(factory.CreateModelFromData<DataShops>(R"({"items":[)"), nullptr);
    EXPECT_EQ(factory.CreateModelFromData<DataShops>(R"({"items":[{"item_list":[{"feature":"1"}]}]})")
                  ->items[0]
                  .itemList[0]
                  .feature,
              1);
}

TEST_F(Lookups, TextsChangeLanguageOnlyOnceTheNewTableHasArrived) {
    DataTexts::SetCurrentLanguage("de");
    // German is chosen but has not arrived, so the English table serves until it does.
    StoreRecord("text/en", R"({"items":[{"key":"hi","text":"Hello {n}"}]})");
    EXPECT_EQ(DataTexts::GetTextForKey("hi"), "Hello {n}");
    StoreRecord("text/de", R"({"items":[{"key":"hi","text":"Hallo {n}"}]})");
    EXPECT_EQ(DataTexts::GetTextForKey("hi"), "Hallo {n}");

    int calls = 0;
    DataTexts::SetCurrentLanguage("fr");
    // The callback waits for the French table and runs once, although that table is stored twice.
    DataTexts::BuildLookup({Forever(), [&] { ++calls; }});
    EXPECT_EQ(DataTexts::GetTextForKey("hi"), "Hallo {n}");
    StoreRecord("text/fr", R"({"items":[{"key":"hi","text":"Salut {n}"}]})");
    StoreRecord("text/fr", R"({"items":[]})");
    EXPECT_EQ(calls, 1);

    RPCResponseExtraPopup popup;
    // Replacements apply in order, each to the result of the one before: "Salut {n}" becomes
    // "Salut 1", then "Salut un". The entry without a key is skipped.
    popup.FromSerializedDataString(
        R"({"title":"hi","replace":[{"key":"{n}","text":"1"},{"text":"?"},{"key":"1","text":"un"}]})");
    EXPECT_EQ(Extensions::GetLocalizedTitle(popup), "Salut un");
}

TEST_F(Lookups, EachChineseScriptDrawsTheCharactersTheyShareInItsOwnForms) {
    // Taiwan and the mainland draw the box at the top of "bone" differently.
    constexpr char32_t SHARED = U'\u9aa8';
    Font* traditional = Font::Named("traditional");
    Font* simplified = Font::Named("simplified");
    // The lookup is repeated on each call, because a change of language reorders the fallbacks of
    // the main font.
    const auto drawnBy = [&] { return Font::Named("main")->Find(SHARED).font; };

    DataTexts::SetCurrentLanguage("zh-CN");
    EXPECT_EQ(drawnBy(), simplified);
    DataTexts::SetCurrentLanguage("zh-TW");
    EXPECT_EQ(drawnBy(), traditional);
    EXPECT_THAT(Font::Named("main")->Fallbacks(), ElementsAre(traditional, simplified));
    DataTexts::SetCurrentLanguage("en");
    // English has no claim on the shared characters, and here the traditional font still comes
    // first.
    EXPECT_EQ(drawnBy(), traditional);
    DataTexts::SetCurrentLanguage("zh-CN");
    EXPECT_THAT(Font::Named("main")->Fallbacks(), ElementsAre(simplified, traditional));

    const auto drawing = [&](Font* font) { return font->Rasterize(font->Find(SHARED).index, 64).bitmap.Pixels(); };
    // Different pixels prove that the two fonts really hold different forms, without which the
    // order would not matter.
    EXPECT_NE(drawing(traditional), drawing(simplified));
}

TEST_F(Lookups, ChannelsAddUpTheirPhotos) {
    ChannelSetting setting;
    setting.FromSerializedDataString(R"({"items":[{"channelName":"a","photos":["P1","p2"]},
        {"channelName":"b","photos":["P2","p3"]},{"channelName":"c","photos":["p4"]}]})");
    // The named channel's photos come with those of the channels before it, in lower case and
    // without repeats: "P2" and "p2" count once. GetPhotosAtChannel gives the channel's own alone.
    EXPECT_THAT(setting.GetPhotosByChannelName("b"), ElementsAre("p1", "p2", "p3"));
    EXPECT_THAT(setting.GetPhotosAtChannel("b"), ElementsAre("p2", "p3"));
    EXPECT_THAT(setting.GetPhotosByChannelName("x"), ElementsAre());
}

TEST_F(Lookups, TheShippedConfigurationLoads) {
    const auto settings = GameSettings::GetInstance();
    // This is a copy, so zeroing its duration below does not touch the shared settings.
    PowerupSettings lock = *settings->GetPowerupSettings("PupB004");
    EXPECT_EQ(lock.target, SkillTarget::OTHERS);
    const float configured = std::exchange(lock.duration, 0.0F);
    lock.ResetSkillDuration();
    // The reset has to bring back the configured duration from the powerup's own data, since the
    // field was set to 0.
    EXPECT_EQ(lock.duration, configured);
    EXPECT_EQ(settings->sharedChannelSettings.GetChannelSprite(0), settings->sharedChannelSettings.GetChannelSprite(1));
    EXPECT_FALSE(settings->GetRandomAIName("xx").empty());
}

}  // namespace
}  // namespace glintrove
