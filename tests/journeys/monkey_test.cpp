/*
 * Plays the game with random input and looks for states it cannot get out of. The first test lets
 * a monkey play in sittings and demands a way back to the lobby after each; the second kills the
 * process at random moments and expects the same account after the restart. Both draw from a seed
 * taken from the environment, so a run can be repeated with the same choices.
 */
#include "support/monkey.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/journey.h"

namespace glintrove {
namespace {

// An unset variable gives the fallback. One that is set but holds no number makes std::stoi throw,
// which fails the test.
int Option(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

/// The short form. For the long one: MONKEY_INPUTS=100000 MONKEY_SEED=7 glintrove-journeys --gtest_filter='Monkey.*'
TEST(Monkey, MeetsNoErrorAndAlwaysFindsItsWayBackToTheLobby) {
    constexpr int INPUTS_PER_SITTING = 500;
    const int seed = Option("MONKEY_SEED", 1);
    // Whole sittings only: the default 1000 inputs make two, 1300 also make two, and fewer than
    // 500 make none.
    const int sittings = Option("MONKEY_INPUTS", 2 * INPUTS_PER_SITTING) / INPUTS_PER_SITTING;
    Monkey monkey(seed);
    for (int sitting = 0; sitting < sittings; ++sitting) {
        // False for sittings 1, 6, 11 and so on, so even the default two sittings cover both
        // kinds.
        monkey.StartSitting(sitting % 5 != 1);
        monkey.Play(INPUTS_PER_SITTING);
        if (!monkey.FindWayHome()) {
            // Seed and sitting in the name keep pictures of several failures apart. The failure
            // does not end the test, and the next sitting still runs.
            const auto shot = DrivenGame::ArtifactFolder() / fmt::format("stuck-{}-{}.png", seed, sitting);
            monkey.SaveShot(shot);
            ADD_FAILURE() << "Stuck on " << shot << " after:\n" << monkey.RecentInputs();
        }
        std::cout << (sitting + 1) * INPUTS_PER_SITTING << " inputs" << std::endl;
    }
    std::cout << fmt::format("Taps by screen: {}\n", monkey.TapsByScreen());
    // One that never got into a match, or past a few menus, would prove little.
    EXPECT_THAT(monkey.TapsByScreen(), testing::Contains(testing::Key("Main")));
    EXPECT_GE(monkey.TapsByScreen().size(), 10U);
}

using Crash = Journey;

TEST_F(Crash, KilledAtAnyMomentTheGameStartsAgainWithItsAccount) {
    constexpr int TAPS = 12;
    Random random(Option("MONKEY_SEED", 1));
    DrivenGame game = Launch({.account = backend.AddAccount().Argument()});
    game.Step(0.1F);
    // The step asks for 600 seconds of play, far more than the wait before the kill, so that the
    // process dies while it is working.
    const auto killSoon = [&](int mostMilliseconds) {
        game.KillDuring({{"do", "step"}, {"seconds", 600}},
                        std::chrono::milliseconds(random.Range(0, mostMilliseconds)));
        game.Relaunch();
    };
    const auto expectAccount = [&] {
        game.WaitFor("playername");
        game.Step(0.1F);
        EXPECT_THAT(game.TextOf("playername"), testing::StartsWith("Veteran"));
    };

    // A round kills twice, so 8 kills make 4 rounds and an odd number is rounded down. The kill at
    // the end of one round is followed by another during the restart, before the account is
    // checked.
    for (int round = Option("MONKEY_KILLS", 8) / 2; round > 0; --round) {
        killSoon(1500);  // During start-up, the first of which fills the database and the cache.
        expectAccount();
        game.WaitUntilGone("LayerTitle");
        for (int tap = 0; tap < TAPS; ++tap) {
            game.Step(0.7F);
            std::vector<SeenNode> controls = game.Tree();
            // The settings lead to the logout.
            std::erase_if(controls,
                          [](const SeenNode& node) { return !node.isTappable || node.name == "settingsButton"; });
            if (!controls.empty()) game.TapAt(random.Pick(controls).rect.Centre());
        }
        // A short limit, so that the kill falls close behind the last tap and whatever it set off.
        killSoon(40);
    }
    expectAccount();
}

}  // namespace
}  // namespace glintrove
