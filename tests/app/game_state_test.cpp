/*
 * Tests the state stack, the choice of display language, the first requests of start-up, and two
 * small text functions. For the stack, each Traced state writes a mark and its letter into a
 * shared string, so one comparison checks both the calls and their order.
 */
#include <gmock/gmock.h>

#include "app/menu/stamina_text.h"
#include "app/start_game.h"
#include "app/states/game_state_init.h"
#include "app/states/game_state_manager.h"
#include "app/states/launch_link.h"
#include "core/platform_services.h"
#include "data/tables/data_texts.h"
#include "engine/assets/preferences.h"
#include "support/engine_test.h"
#include "support/server_test.h"
#include "support/stored_records.h"

namespace glintrove {
namespace {

using GameStateTest = EngineTest;

// Marks are + for entered, - for leaving, v for paused and ^ for resumed. The letter is a template
// argument, which gives each state a type of its own to be switched to.
template <char NAME>
struct Traced : GameState {
    explicit Traced(std::string& log) : trace(log) {}
    void Entered() override { Note('+'), GameState::Entered(); }
    void Leaving() override { Note('-'), GameState::Leaving(); }
    void Paused() override { Note('v'), GameState::Paused(); }
    void Resumed() override { Note('^'), GameState::Resumed(); }
    void Note(char what) { trace += {what, NAME}; }

    std::string& trace;
};

TEST_F(GameStateTest, SwitchingReplacesTheTopStateAndPushingKeepsIt) {
    std::string trace;
    auto& states = Instantiate(Group(Make<Traced<'a'>>(trace), Make<Traced<'b'>>(trace)).With<GameStateManager>());
    Frames();
    states.Switch<Traced<'a'>>();
    states.Switch<Traced<'a'>>();
    states.Switch<GameState>();
    states.Push<Traced<'b'>>();
    states.Pop();
    EXPECT_TRUE(states.Peek()->IsActive());
    states.Switch<Traced<'b'>>();
    // The first switch gives +a; neither the second nor the one to the base GameState adds a mark.
    // Pushing b gives va+b, popping it -b^a, and the last switch -a+b.
    EXPECT_EQ(trace, "+ava+b-b^a-a+b");
}

TEST_F(GameStateTest, TheDisplayLanguageIsTheStoredOneOrTheDevicesIfTheServerOffersIt) {
    Shared<PlatformServices>().device.language = SystemLanguage::Chinese;
    GameState_Init::DetectLanguage();
    EXPECT_EQ(DataTexts::CurrentLanguage(), "en");

    StoreRecord("setting", R"({"available_language": [{"code": "en"}, {"code": "zh-TW"}]})");
    GameState_Init::DetectLanguage();
    EXPECT_EQ(DataTexts::CurrentLanguage(), "zh-TW") << "the guess made without the server's list must not stick";

    // A stored en wins over the Chinese device. A stored zh-CN is not on the server's list, so
    // zh-TW is chosen and stored in its place.
    for (const auto& [stored, shown] : {std::pair{"en", "en"}, {"zh-CN", "zh-TW"}}) {
        Shared<Preferences>().SetString("language", stored);
        GameState_Init::DetectLanguage();
        EXPECT_EQ(Shared<Preferences>().GetString("language"), shown);
    }
}

using BootTest = ServerTest;

TEST_F(BootTest, AnEmptyServerAddressLeavesTheConfiguredOne) {
    server.Answer("/data_get",
                  {R"({"suc":1,"ver":{"data":1},"data":[{"key":"initial","hash":"1","data":{"api_url":""}}]})"});
    StartGame();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (server.Requests().size() < 2 && std::chrono::steady_clock::now() < deadline) Settle();
    const auto requests = server.Requests();
    // The first reply named an empty address, so a second request arrives here only if the
    // configured one is still in use.
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_THAT(requests[1].body, testing::HasSubstr(R"("setting")"));
}

TEST(LaunchLink, YieldsOnlyPlainInvitationIds) {
    // The escaped %2C separates ids like a plain comma, ../me is dropped, and &ref ends the list.
    EXPECT_THAT(RequestIdsOfLink("app://x?a=1&request_ids=11%2C22,../me,33_4&ref=5"),
                testing::ElementsAre("11", "22", "33_4"));
    EXPECT_THAT(RequestIdsOfLink("app://request_ids=1"), testing::IsEmpty());
}

TEST(StaminaText, ShowsAnyOverflowAsOne) {
    EXPECT_EQ(StaminaText(7.9, 10), "7/10 ");
    // Less than one whole point above the limit shows no overflow, while 15 above it shows +1.
    EXPECT_EQ(StaminaText(10.9, 10), "10/10 ");
    EXPECT_EQ(StaminaText(25, 10), "10/10 <color=#ffa962>+1</color>");
}

}  // namespace
}  // namespace glintrove
