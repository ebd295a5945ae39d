/*
 * Checks the developer tools against a bare engine, without a match. The debug window is driven by
 * keys and flags, and its influence on game time is read back after a frame. The computer's
 * options go through text fields into the shared Preferences, which outlive the layer that wrote
 * them. The rest covers the text of room values, the log level of the room client, debug lines and
 * the request ids in an app link.
 */
#include "devtools/developer_tools.h"

#include <gmock/gmock.h>

#include "devtools/debug_functions.h"
#include "devtools/debug_helper.h"
#include "devtools/layer_ai_test_options.h"
#include "devtools/overlays/debug_gui.h"
#include "devtools/overlays/debug_net.h"
#include "devtools/test_behaviours.h"
#include "engine/assets/preferences.h"
#include "engine/scene/time.h"
#include "engine/widgets/input_field.h"
#include "match/net/net_session.h"
#include "support/engine_test.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

using DeveloperToolsTest = EngineTest;

TEST_F(DeveloperToolsTest, TheDebugWindowTogglesKeepsTheLatestLinesAndRulesGameTime) {
    Instantiate(DeveloperTools());
    Frames();
    DebugGUI& gui = *DebugGUI::Instance();
    EXPECT_TRUE(gui.debugWindowOn);
    EXPECT_EQ(gui.windowRect.x, 1280);
    robot.Press(Key::ShiftTab);
    EXPECT_FALSE(gui.debugWindowOn);
    robot.Press(Key::Escape);
    // Escape must leave the closed window closed. Had it opened the window, this second Shift+Tab
    // would close it again.
    robot.Press(Key::ShiftTab);
    EXPECT_TRUE(gui.debugWindowOn);

    for (int i = 0; i < 45; ++i) Log::Info("line {}", i);
    Log::Warn("last");
    EXPECT_EQ(gui.EntryCount(), DebugGUI::KEPT_ENTRIES);
    EXPECT_THAT(gui.LogText(), testing::StartsWith("\n [Log] : line 5\n [Log] : line 6"));
    EXPECT_THAT(gui.LogText(), testing::EndsWith("\n [Log] : line 44\n [Warning] : last"));
    gui.debugBreak = true;
    Log::Info("while paused");
    EXPECT_THAT(gui.LogText(), testing::Not(testing::HasSubstr("paused")));

    EXPECT_EQ(Time::Scale(), 1);
    gui.updateOn = false;
    Frames();
    EXPECT_EQ(Time::Scale(), 0);
    // updateOn is still false here, yet the scale must end at 2: speeding up prevails over the
    // halt. The window applies its flags during a frame, hence the Frames() before the reading.
    gui.speedUpOn = true;
    Time::SetScale(1);
    Frames();
    EXPECT_EQ(Time::Scale(), 2);

    // The first window leaves the world here, so gui must not be used from this point on.
    const DebugGUI& second = Instantiate(Make<DebugGUI>());
    EXPECT_EQ(DebugGUI::Instance(), &second);
    EXPECT_THAT(Shared<World>().FindAll<DebugGUI>(), testing::ElementsAre(&second)) << "the newest one takes over";
}

TEST_F(DeveloperToolsTest, TheRoomInspectorShowsEachKindOfValue) {
    // The type decides the form: a vector shows one decimal and a rectangle two, lists are joined
    // by commas, and a map gives key=value pairs in the order of its keys.
    const std::vector<std::pair<NetValue, std::string>> shown = {
        {std::vector<int32_t>{1, 2, 3}, "1,2,3"},
        {std::string("a text"), "a text"},
        {true, "True"},
        {int64_t{-5}, "-5"},
        {NetVector3{1, 2.5F, 0}, "(1.0, 2.5, 0.0)"},
        {std::vector<NetRect>{{1, 2, 3, 4}}, "(x:1.00, y:2.00, width:3.00, height:4.00)"},
        {std::vector<bool>{true, false}, "True,False"},
        {std::map<int32_t, int32_t>{{3, 1}, {7, 0}}, "3=1,7=0"},
        {std::monostate{}, ""},
    };
    for (const auto& [value, text] : shown) EXPECT_EQ(DebugNet::ValueText(value), text) << text;
}

TEST_F(DeveloperToolsTest, TheComputersOptionsAreStoredUpToTheFirstThatIsNoNumber) {
    UISpawner& spawner = Instantiate(Spawner<LayerAITestOptions>());
    auto& options = spawner.Spawn<LayerAITestOptions>();
    const Preferences& stored = Shared<Preferences>();
    options.debug_coolDownMax->SetText("2.5");
    options.debug_wrongPercentage->SetText(" 25 ");
    // The fields are stored in the order minimum, maximum, wrong percentage. The empty minimum is
    // passed over without stopping the others, and " 25 " is stored as 0.25 despite its spaces.
    options.ApplyTestSettings();
    EXPECT_FALSE(stored.HasKey("debug_coolDownMin"));
    EXPECT_EQ(stored.GetFloat("debug_coolDownMax"), 2.5F);
    EXPECT_EQ(stored.GetFloat("debug_wrongPercentage"), 0.25F);

    options.debug_coolDownMin->SetText("1");
    options.debug_coolDownMax->SetText("many");
    options.debug_wrongPercentage->SetText("150");
    // The minimum is stored before "many" ends the run, so the 150 is never reached and 0.25
    // stays.
    options.ApplyTestSettings();
    EXPECT_EQ(stored.GetFloat("debug_coolDownMin"), 1);
    EXPECT_EQ(stored.GetFloat("debug_coolDownMax"), 2.5F) << "the field that is no number stops the rest";
    EXPECT_EQ(stored.GetFloat("debug_wrongPercentage"), 0.25F);

    options.Close();
    // Gives the closed layer time to go before another of its type is spawned.
    Frames(60);
    auto& again = spawner.Spawn<LayerAITestOptions>();
    again.debug_coolDownMin->SetText("");
    // A new layer fills its fields from the stored values, turning 0.25 back into a percentage.
    EXPECT_EQ(again.debug_wrongPercentage->Text(), "25");
    again.UseDefaultAISettings();
    EXPECT_TRUE(stored.HasKey("debug_coolDownMin")) << "an empty field leaves its key";
    EXPECT_FALSE(stored.HasKey("debug_coolDownMax") || stored.HasKey("debug_wrongPercentage"));
}

TEST_F(DeveloperToolsTest, TheCheatsSetHowMuchTheRoomClientTells) {
    std::vector<std::string> lines;
    // The listener writes into lines, so it is declared after it and is destroyed first.
    const LogListener listener([&](LogLevel /*level*/, const std::string& line) { lines.push_back(line); });
    // Going offline and back makes the client report at least twice when it may tell at Info
    // level. The frames let each switch take effect before the next.
    const auto tells = [&] {
        lines.clear();
        Net().SetOfflineMode(true);
        Frames();
        Net().SetOfflineMode(false);
        Frames();
        return std::ranges::count_if(
            lines, [](const std::string& line) { return line.find("room client is") != std::string::npos; });
    };
    EXPECT_EQ(tells(), 0) << "the client tells warnings only, at first";
    Instantiate(Make<DebugFunctions>().Set(&DebugFunctions::netLogLevel, LogLevel::Info));
    Frames();
    EXPECT_GE(tells(), 2);
}

TEST_F(DeveloperToolsTest, DebugLinesLastTheirTimeOrOneFrame) {
    DebugHelper::DrawCross({1, 1, 0}, Color::Hex(0xff0000), 1);
    DebugHelper::DrawRay({0, 0, 0}, {1, 0, 0}, Color::Hex(0x00ff00), 0);
    // A cross is two lines and a ray one. With a duration of 0 the ray is gone after one frame,
    // while the cross stays for its second.
    EXPECT_EQ(DebugHelper::ShownLineCount(), 3);
    Frames();
    EXPECT_EQ(DebugHelper::ShownLineCount(), 2) << "the cross's two arms";
    robot.Step(1.1F);
    EXPECT_EQ(DebugHelper::ShownLineCount(), 0);
}

TEST_F(DeveloperToolsTest, AnAppLinkYieldsTheRequestIdsOfItsQuery) {
    using Ids = std::pair<std::string, std::vector<std::string>>;
    // The first part is the member's whole value, the second the same value split at its commas.
    EXPECT_EQ(RequestIdsOf("https://a/b?x=1&request_ids=11,22&y=2"), Ids("11,22", {"11", "22"}));
    EXPECT_EQ(RequestIdsOf("https://a/?request_ids=7"), Ids("7", {"7"})) << "the last member";
    for (const char* none : {"https://a/?x=1", "not/absolute?request_ids=1", "https://a/b", ""}) {
        EXPECT_EQ(RequestIdsOf(none), std::nullopt) << none;
    }
}

}  // namespace
}  // namespace glintrove
