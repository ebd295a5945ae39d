#include "backend/api/call_lanes.h"

#include <gmock/gmock.h>

#include <future>

namespace glintrove::backend {
namespace {

using namespace std::chrono_literals;
using Outcome = CallLanes::Outcome;

/// Lanes whose write batches are recorded, and whose first write holds the lane until the test lets it go.
class Lanes {
public:
    std::promise<void> release;
    std::mutex mutex;
    /// The writes run, by name, and the batches that began.
    std::vector<std::string> ran;
    size_t batches = 0;
    std::map<std::string, Outcome> outcomes;
    bool isStored = true;
    /// Last, so that its threads have ended before the rest goes.
    CallLanes lanes{1, {[this] { return Begin(); }, [] { return true; }, [this] { return isStored; }}};

    bool Write(CallLanes::Caller caller, const std::string& name, size_t bodyBytes = 0) {
        return lanes.PostWrite(caller, {[this, name] { Record(name); },
                                        [this, name](Outcome outcome) {
                                            const std::lock_guard lock(mutex);
                                            outcomes[name] = outcome;
                                        },
                                        bodyBytes});
    }

    /// Holds the lane with a write of its own until `release` is set.
    void Hold() {
        std::promise<void> started;
        lanes.PostWrite({99, 0}, {[&, release = release.get_future().share()] {
                                      started.set_value();
                                      release.wait();
                                  },
                                  [](Outcome) {}});
        started.get_future().wait();
    }

    /// Whether that many outcomes came, within far more time than they take.
    bool WaitFor(size_t outcomeCount) {
        for (const auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
            {
                const std::lock_guard lock(mutex);
                if (outcomes.size() >= outcomeCount) return true;
            }
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

private:
    bool Begin() {
        const std::lock_guard lock(mutex);
        ++batches;
        return true;
    }

    void Record(const std::string& name) {
        const std::lock_guard lock(mutex);
        ran.push_back(name);
    }
};

TEST(CallLanesTest, CallersTakeTurnsAtTheWritesByAddressAndThenByAccount) {
    Lanes test;
    test.Hold();
    // Address 1 has two accounts writing, address 2 one; the first writer of address 1 has queued three.
    for (const char* name : {"a1", "a2", "a3"}) ASSERT_TRUE(test.Write({1, 10}, name));
    ASSERT_TRUE(test.Write({1, 11}, "b1"));
    ASSERT_TRUE(test.Write({2, 0}, "c1"));
    ASSERT_TRUE(test.Write({2, 0}, "c2"));
    test.release.set_value();
    ASSERT_TRUE(test.WaitFor(6));
    EXPECT_THAT(test.ran, testing::ElementsAre("a1", "c1", "b1", "c2", "a2", "a3"));
    // The six waited together: they share one batch beyond the one that held the lane.
    EXPECT_EQ(test.batches, 2U);
    for (const auto& [name, outcome] : test.outcomes) EXPECT_EQ(outcome, Outcome::Done) << name;
}

TEST(CallLanesTest, ABatchTakesNoMoreWritesOnceItsBodiesPassWhatItParses) {
    constexpr size_t LONG = CallLanes::MAX_BATCH_BODY_BYTES / 2;
    Lanes test;
    test.Hold();
    // Two long bodies fill a batch; short ones beside them take what is left of it.
    for (const char* name : {"a1", "a2", "a3", "a4", "a5"}) ASSERT_TRUE(test.Write({1, 10}, name, LONG));
    ASSERT_TRUE(test.Write({2, 0}, "b1", 100));
    test.release.set_value();
    ASSERT_TRUE(test.WaitFor(6));
    EXPECT_THAT(test.ran, testing::ElementsAre("a1", "b1", "a2", "a3", "a4", "a5"));
    EXPECT_EQ(test.batches, 4U) << "beyond the one that held the lane: a1 b1 a2, a3 a4, a5";
}

TEST(CallLanesTest, ACallerThatBeginsToWaitTakesItsTurnInTheRoundUnderWayUnlessItHadItThere) {
    // Each step: who begins to wait ("+k"), or whose turn is taken, and whether it waits still ("k" or "k.").
    struct Case {
        const char* what;
        std::vector<std::string> steps;
        std::string turns;
    };
    const Case cases[] = {
        {"everyone waiting takes one turn a round", {"+1", "+2", "+3", "1", "2", "3", "1", "2."}, "3 1"},
        {"a newcomer goes before those that had their turn", {"+1", "+2", "+3", "1", "2", "+4"}, "3 4 1 2"},
        {"one that had its turn and comes back waits behind those that had theirs",
         {"+1", "+2", "+3", "1", "2.", "+2"},
         "3 1 2"},
        {"once its round is over, one that had its turn there comes back into the next",
         {"+1", "+2", "1.", "2", "+1", "2"},
         "1 2"},
    };
    for (const Case& test : cases) {
        TurnOrder<int> turns;
        for (const std::string& step : test.steps) {
            if (step[0] == '+') {
                turns.Add(std::stoi(step.substr(1)));
                continue;
            }
            if (turns.IsEmpty() || turns.Front() != std::stoi(step)) {
                ADD_FAILURE() << test.what << ": " << step << " is not due";
                break;
            }
            turns.Served(step.back() != '.');
        }
        std::string rest;
        while (!turns.IsEmpty()) {
            rest += (rest.empty() ? "" : " ") + std::to_string(turns.Front());
            turns.Served(false);
        }
        EXPECT_EQ(rest, test.turns) << test.what;
    }
}

TEST(CallLanesTest, BoundsWhatOneCallerHasWaitingAndUndoesABatchThatIsNotStored) {
    Lanes test;
    test.isStored = false;
    test.Hold();
    for (size_t index = 0; index < CallLanes::MAX_WAITING; ++index)
        ASSERT_TRUE(test.Write({1, 10}, "a" + std::to_string(index)));
    EXPECT_FALSE(test.Write({1, 10}, "one too many"));
    EXPECT_TRUE(test.Write({1, 11}, "another account"));
    EXPECT_TRUE(test.Write({2, 10}, "the same account from elsewhere"));
    test.release.set_value();
    ASSERT_TRUE(test.WaitFor(CallLanes::MAX_WAITING + 2));
    EXPECT_FALSE(test.outcomes.contains("one too many"));
    for (const auto& [name, outcome] : test.outcomes) EXPECT_EQ(outcome, Outcome::Undone) << name;
}

TEST(CallLanesTest, AStopFinishesTheCallInHandAndRefusesTheRest) {
    Lanes test;
    test.Hold();
    ASSERT_TRUE(test.Write({1, 10}, "waiting write"));
    std::promise<Outcome> read;
    std::promise<void> readerHeld, letReaderGo;
    ASSERT_TRUE(test.lanes.PostRead(1, {[&] {
                                            readerHeld.set_value();
                                            letReaderGo.get_future().wait();
                                        },
                                        [](Outcome) {}}));
    readerHeld.get_future().wait();
    ASSERT_TRUE(test.lanes.PostRead(1, {[] {}, [&](Outcome outcome) { read.set_value(outcome); }}));
    std::jthread stopper([&] { test.lanes.Stop(); });
    // The calls that wait are refused while those in hand still run, however long they take; the test lets those go
    // in any case, so that a stop that waits for them fails here rather than hangs.
    std::future<Outcome> readOutcome = read.get_future();
    const bool isReadRefused = readOutcome.wait_for(10s) == std::future_status::ready;
    const bool isWriteRefused = isReadRefused && test.WaitFor(1);
    test.release.set_value();
    letReaderGo.set_value();
    stopper.join();
    ASSERT_TRUE(isReadRefused && isWriteRefused) << "the stop waited for the calls in hand";
    EXPECT_EQ(readOutcome.get(), Outcome::Refused);
    EXPECT_EQ(test.outcomes.at("waiting write"), Outcome::Refused);
    EXPECT_TRUE(test.ran.empty());
    EXPECT_FALSE(test.Write({1, 10}, "after the stop"));
}

}  // namespace
}  // namespace glintrove::backend
