/*
 * Exercises the singleton base, the notification centers, the LRU cache and the general
 * configuration at their edges: repeated registration, changes during a pass, misuse and malformed
 * input. Tests that need a world or a home folder run on EngineTest, the others stand alone.
 */
#include <gmock/gmock.h>

#include "core/general_config.h"
#include "core/lru_cache.h"
#include "core/notification_center.h"
#include "core/singleton.h"
#include "platform/files.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

struct Manager : Singleton<Manager> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, TheFirstOutlivesScenesThatBringTheirOwnAndIsNeverMadeAgain) {
    auto& world = Shared<World>();
    world.AddScene("scene", [] { return std::vector<Node>{Make<Manager>()}; });
    world.LoadScene("scene");
    Frames();
    const Ref<Manager> first = Manager::GetInstance();
    // Loading the scene again builds a second Manager. Two frames later a search must find just
    // the one from the first load.
    world.LoadScene("scene");
    Frames(2);
    EXPECT_THAT(world.FindAll<Manager>(), testing::ElementsAre(first.Get()));

    first->GetObject().DestroyNow();
    EXPECT_EQ(Manager::GetInstance(), nullptr);
}

/// Handler A removes itself and adds D in the middle of a pass over A, B and C.
template <class Center, class... Data>
std::string PassWithChanges(Data... data) {
    struct Handlers : Tracked {
        void A() {
            order += 'A';
            center.RemoveListener({this, &Handlers::A});
            center.AddListener(1, {this, &Handlers::D});
        }
        void B() { order += 'B'; }
        void C() { order += 'C'; }
        void D() { order += 'D'; }
        Center center;
        std::string order;
    } handlers;
    // C is added twice but heard once in both expected texts, so a repeated registration must be
    // ignored.
    for (const auto method : {&Handlers::A, &Handlers::B, &Handlers::C, &Handlers::C})
        handlers.center.AddListener(1, {&handlers, method});
    handlers.center.Notify(1, data...);
    return handlers.order;
}

TEST(NotificationCenters, OneWalksTheLiveListAndTheOtherACopy) {
    // On the live list, A's changes turn A B C into B C D. The walk goes on at index 1, so it
    // skips B and still reaches D. The copy stays A B C.
    EXPECT_EQ((PassWithChanges<NotificationCenter<int, int, int>>(0, 0)), "ACD");
    EXPECT_EQ((PassWithChanges<KeyEventNotificationCenter<int, int>>(0)), "ABC");
}

TEST(NotificationCenters, ClearingDuringAPassLetsItFinish) {
    const Tracked owner;
    NotificationCenter<int, int, int> center;
    int calls = 0;
    center.AddListener(1, {&owner, [&] { center.Clear(); }});
    center.AddListener(1, {&owner, [&] { ++calls; }});
    center.Notify(1, 0, 0);
    // The second pass finds the list empty, so the count stays at the 1 from the first.
    center.Notify(1, 0, 0);
    EXPECT_EQ(calls, 1);
}

TEST(LRUCache, EvictsWhatWasUsedLongestAgoAndRefusesMisuse) {
    LRUCache<char, int> cache(2);
    cache.Add('a', 1);
    cache.Add('b', 2);
    EXPECT_EQ(cache['a'], 1);
    // Reading 'a' has left 'b' as the oldest entry. This check must not renew 'b', or adding 'c'
    // would evict 'a' instead.
    EXPECT_TRUE(cache.ContainsKey('b'));
    EXPECT_THROW(cache.Add('b', 9), std::invalid_argument);
    cache.AddOrUpdate('c', 3);
    EXPECT_EQ(cache.TryGetValue('b'), nullptr);
    EXPECT_EQ(cache['a'], 1);
    EXPECT_THROW(cache.SetValue('b', 0), std::invalid_argument);
    EXPECT_THROW((LRUCache<char, int>(0)), std::out_of_range);
}

using GeneralConfigTest = EngineTest;

TEST_F(GeneralConfigTest, TheLiveTwinWinsAndTypesAreNotConverted) {
    using namespace GeneralConfig;
    EXPECT_FALSE(IsDebug());
    WriteFile(home / "s.json", R"({"[LIVE]PIN": "live", "PIN": "test", "DEBUG": 1})");
    Load(home / "s.json");
    EXPECT_EQ(GetSettingAsString("PIN"), "live");
    EXPECT_EQ(GetSettingAsString("PIN", "", true), "test");
    // The live value is a text, so asking for a number gives the default 4 and no conversion is
    // tried.
    EXPECT_EQ(GetSettingAsLong("PIN", 4), 4);
    EXPECT_EQ(GetSettingAsString("RPC.REQUEST_TIMEOUT"), "");
    EXPECT_TRUE(IsDebug());

    // These are an empty text, a root that is no object, a nested value and a number beyond 32
    // bits.
    for (const char* text : {"", "[]", R"({"A": [1]})", R"({"A": 99999999999})"}) {
        WriteFile(home / "s.json", text);
        EXPECT_THROW(Load(home / "s.json"), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace glintrove
