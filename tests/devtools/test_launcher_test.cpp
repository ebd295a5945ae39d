/*
 * Runs the developers' room launcher against a real room service in the same process. The fixture
 * starts the service, writes its address into a settings file, loads that and signs in as user
 * "7", all before a launcher connects. Connecting, joining and leaving are asynchronous, so tests
 * step frames until the session shows the wanted state. The marks for a lost connection and the
 * player's name lie in storage that outlasts a single launcher.
 */
#include "devtools/net_test/test_launcher.h"

#include <gmock/gmock.h>

#include <list>

#include "backend/rooms/room_service.h"
#include "core/general_config.h"
#include "data/player/user.h"
#include "devtools/net_test/net_player_name_input_field.h"
#include "engine/assets/preferences.h"
#include "engine/widgets/input_field.h"
#include "match/net/net_session.h"
#include "match/net/network_launcher.h"
#include "platform/files.h"
#include "support/engine_test.h"
#include "support/room_guest.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

class TestLauncherTest : public EngineTest {
protected:
    TestLauncherTest() {
        const auto settings = home.Path() / "settings.json";
        // The service is asked for port 0, so the system picks a free one, and only the running
        // service knows which.
        WriteFile(settings, fmt::format(R"({{"ROOM_SERVER_ADDRESS": "127.0.0.1:{}"}})", service.Port()));
        GeneralConfig::Load(settings);
        User::SetCurrent(std::make_shared<User>("7", "Ann"));
        // The issuer holds a pointer to this fixture, so it may be called only while the fixture
        // lives.
        NetworkLauncher::GetInstance()->ticketIssuer = [this](const std::string& userId) {
            return service.IssueTicket(userId, "Ann");
        };
    }

    // The guests are stepped along with the game; without that their side of a room would stand
    // still.
    bool Until(const std::function<bool()>& condition, float seconds = 10) {
        return StepWithGuests(robot, guests, condition, seconds);
    }

    backend::RoomService service{"127.0.0.1", 0};
    // Declared after the service, so the guests go before it does. A list also leaves its elements
    // in place when another guest is added.
    std::list<RoomGuest> guests;
};

TEST_F(TestLauncherTest, ItMakesARoomOfItsChannelThatAnotherJoinsAndKeepsItsOwnMark) {
    TestLauncher& launcher = Instantiate(Make<TestLauncher>());
    launcher.SetChannelText("3");
    launcher.Connect();
    ASSERT_TRUE(Until([] { return Net().InRoom(); }));
    EXPECT_EQ(Net().Room()->name, "7");
    EXPECT_EQ(launcher.connect_count, 1);
    EXPECT_EQ(*FindProperty<int32_t>(Net().Room()->properties, RoomKeys::CHANNEL.name), 3);

    guests.emplace_back("8", "7", service.IssueTicket("8", "Guest"));
    ASSERT_TRUE(Until([] { return Net().Room()->PlayerCount() == 2; }));
    // Text that is no number resets the channel to 0 instead of keeping the 3.
    launcher.SetChannelText("two");
    EXPECT_EQ(launcher.channel, 0);

    TestLauncher::SetDcKey();
    EXPECT_TRUE(TestLauncher::IsDcKeySet());
    EXPECT_FALSE(NetworkLauncher::CheckIfDisconnected()) << "the game's mark is another";
    // Both marks are now set. Removing the launcher's must leave the game's, which shows that they
    // do not share a key.
    NetworkLauncher::SetDcKey();
    TestLauncher::RemoveDcKey();
    EXPECT_TRUE(NetworkLauncher::CheckIfDisconnected());

    // A second launcher gives way to the first.
    Instantiate(Make<TestLauncher>());
    Frames();
    EXPECT_THAT(Shared<World>().FindAll<TestLauncher>(), testing::ElementsAre(&launcher));
    EXPECT_TRUE(Net().InRoom());
}

TEST_F(TestLauncherTest, AMarkWithoutAKeptRoomAsksForOneThatIsNotThere) {
    TestLauncher& launcher = Instantiate(Make<TestLauncher>());
    TestLauncher::SetDcKey();
    launcher.Connect();
    // The wait runs its full length when all is well, so it is kept to one second. The count stays
    // 0 because the launcher asks for its former room instead of making one.
    EXPECT_FALSE(Until([] { return Net().InRoom(); }, 1));
    EXPECT_EQ(launcher.connect_count, 0);
}

TEST_F(TestLauncherTest, AChangeOfFocusClearsTheMarkOnlyInGame) {
    TestLauncher& launcher = Instantiate(Make<TestLauncher>());
    Frames();
    TestLauncher::SetDcKey();
    engine.SetFocused(false);
    // Outside a game a change of focus must not touch the mark; in a game it clears it.
    EXPECT_TRUE(TestLauncher::IsDcKeySet());
    launcher.inGame = true;
    engine.SetFocused(true);
    EXPECT_FALSE(TestLauncher::IsDcKeySet());
}

TEST_F(TestLauncherTest, TheNameFieldKeepsWhatIsTypedAndOtherwiseNamesThePlayerToTheService) {
    const auto nameField = [] { return &Instantiate(TextField(Verbatim(""), 0).With<NetPlayerNameInputField>()); };
    NetPlayerNameInputField& first = *nameField();
    Frames();
    // No name kept and an empty name kept are different cases: the first gives "Unnamed", the
    // second, seen at the next field, gives "Player".
    EXPECT_EQ(User::Current()->name, "Unnamed");
    EXPECT_EQ(first.GetObject().Get<InputField>()->Text(), "") << "nothing was kept yet";
    first.SetPlayerName("");
    // An empty name becomes a space for the running game but is kept as it was typed. The fallback
    // "none" tells an empty kept value from a missing one.
    EXPECT_EQ(User::Current()->name, " ");
    EXPECT_EQ(Shared<Preferences>().GetString(NetPlayerNameInputField::playerNamePrefKey, "none"), "");

    NetPlayerNameInputField& second = *nameField();
    Frames();
    EXPECT_EQ(User::Current()->name, "Player");
    EXPECT_EQ(second.GetObject().Get<InputField>()->Text(), "Player");

    // Without a text field on its object the component does not use the kept name, so the service
    // is told "Unnamed".
    Instantiate(Make<NetPlayerNameInputField>());
    Frames();
    TestLauncher& launcher = Instantiate(Make<TestLauncher>());
    launcher.Connect();
    Frames();
    EXPECT_EQ(Net().Settings().nickName, "Unnamed");
}

TEST_F(TestLauncherTest, PingLevelsBeginAtTheirBoundary) {
    for (const auto& [ms, level] : std::vector<std::pair<int, int>>{{0, 0}, {79, 0}, {80, 1}, {139, 1}, {140, 2}}) {
        EXPECT_EQ(TestLauncher::GetPingLevel(ms), level) << ms;
    }
}

}  // namespace
}  // namespace glintrove
