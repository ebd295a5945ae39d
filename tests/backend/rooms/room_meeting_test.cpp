/*
 * Runs small groups of players through a room's life against the fixture's service: finding and
 * joining, messages, shared properties, objects, leaving, rejoining and losing the service.
 * Players log what they hear as short texts such as "all from 2", where the number is the sender's
 * actor, and the tests compare whole logs, so order and absence count as much as content. Flush or
 * Until lets traffic arrive before a log is compared; checks placed before them show what happens
 * locally at once. The last test needs no service.
 */
#include "backend/rooms/rooms_fixture.h"

namespace glintrove {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Steady = std::chrono::steady_clock;

TEST_F(Rooms, RandomJoinTakesTheFullestVisibleRoomThatPassesTheFilter) {
    RoomOptions hidden;
    hidden.isVisible = false;
    Host("hidden", 1, hidden);
    Host("a-high", 4);
    // Neither room qualifies: "hidden" passes the filter with 1 but is not visible, and "a-high"
    // is visible but has 4.
    EXPECT_EQ(RandomRoom("C0 <= 3"), "");

    Host("b-lonely", 3);
    Host("c-fuller", 2);
    Guest("guest", "c-fuller");
    EXPECT_EQ(RandomRoom("C0 <= 3", "2"), "") << "another game version";
    // The order of these two calls matters. The first joiner stays and takes the last place beside
    // the host and the guest, so the same filter then leads to "b-lonely", and "late" is refused
    // below.
    EXPECT_EQ(RandomRoom("C0 <= 3"), "c-fuller");
    EXPECT_EQ(RandomRoom("C0 <= 3"), "b-lonely");

    // Being invisible keeps a room out of random joins only; by name it can still be entered.
    EXPECT_TRUE(Guest("friend", "hidden").client.InRoom());
    EXPECT_EQ(Guest("late", "c-fuller").error, JoinError::RoomFull);
    EXPECT_EQ(Guest("lost", "nowhere").error, JoinError::RoomDoesNotExist);
    EXPECT_EQ(Host("hidden").error, JoinError::RoomAlreadyExists);
}

TEST_F(Rooms, EachTargetReachesItsMembersInOneOrderAndNoOtherRoom) {
    Player& ann = Host("ann");
    Player& bob = Guest("bob", "ann");
    Player& outsider = Host("elsewhere");

    bob.Send(MessageTarget::AllViaService, "via");
    bob.Send(MessageTarget::All, "all");
    bob.Send(MessageTarget::Others, "others");
    bob.Send(MessageTarget::Master, "master");
    ann.Send(MessageTarget::Master, "own");
    // Nothing has come back from the service yet. A message to All reaches its sender at once, and
    // so does one that the master sends to Master, while AllViaService has to make the round trip.
    EXPECT_THAT(bob.events, ElementsAre("all from 2"));
    EXPECT_THAT(ann.events, ElementsAre("own from 1"));

    Flush(bob, ann);
    Flush(ann, bob);
    EXPECT_THAT(ann.events, ElementsAre("own from 1", "via from 2", "all from 2", "others from 2", "master from 2"));
    // "via" was sent first but comes second here, because it returned through the service. Ann,
    // who gets all four from there, sees them in the order sent.
    EXPECT_THAT(bob.events, ElementsAre("all from 2", "via from 2"));
    EXPECT_THAT(outsider.events, IsEmpty());
}

TEST_F(Rooms, CrossingWritesEndEqualEverywhereAndTouchOnlyTheirKeys) {
    Player& ann = Host("ann");
    Player& bob = Guest("bob", "ann");
    ann.client.SetRoomProperty("score", 500);
    ann.client.SetRoomProperty("shared", 1);
    bob.client.SetRoomProperty("shared", 2);
    // An empty value stands for no value, so the key must be absent in the end, even though it
    // never existed.
    bob.client.SetRoomProperty("gone", {});
    // The writer sees its own value before the service has put the two crossing writes in order.
    EXPECT_EQ(*FindProperty<int32_t>(bob.client.Room()->properties, "shared"), 2);
    Flush(ann, bob);
    Flush(bob, ann);

    // Cat joins after both flushes, so its copy is the service's own result. Which write of
    // "shared" won is left open; the copies only have to agree.
    const NetProperties& original = Guest("cat", "ann").client.Room()->properties;
    EXPECT_EQ(*FindProperty<int32_t>(original, "score"), 500);
    EXPECT_FALSE(original.contains("gone"));
    EXPECT_TRUE(ann.client.Room()->properties == original);
    EXPECT_TRUE(bob.client.Room()->properties == original);
}

TEST_F(Rooms, AJoinerGetsTheObjectsAndTheSceneAndHearsNothingWhileItLoads) {
    Player& ann = Host("ann");
    const int32_t viewId = ann.client.Instantiate("Seat");
    ann.client.Destroy(ann.client.Instantiate("Gone"));
    ann.client.SetObjectState(viewId, {5});
    ann.client.LoadScene("Main");
    ann.client.ResumeDelivery();

    Player& bob = Guest("bob", "ann");
    ann.Send(MessageTarget::AllViaService, "start");
    // Once ann has the message back, the service has handled it, so bob's copy is on its way. The
    // short sleep lets it arrive, and the direct Poll would deliver it if bob's loading did not
    // hold it back.
    ASSERT_TRUE(Until([&] { return ann.Saw("start from 1"); }));
    std::this_thread::sleep_for(20ms);
    bob.client.Poll();
    EXPECT_THAT(bob.events, ElementsAre("created Seat", "load Main"));
    EXPECT_TRUE(bob.client.Room()->FindObject(viewId)->state == NetValues{5});

    bob.client.ResumeDelivery();
    EXPECT_TRUE(Until([&] { return bob.Saw("start from 1"); }));
}

TEST_F(Rooms, ALeavingMastersLastWordsArriveAndTheNextPlayerTakesOver) {
    Player& ann = Host("ann");
    Player& bob = Guest("bob", "ann");
    ann.Send(MessageTarget::Others, "bye");
    ann.client.Disconnect();
    ASSERT_TRUE(Until([&] { return bob.Saw("ann left"); }));
    EXPECT_THAT(ann.events, ElementsAre("left", "disconnected"));
    // The farewell comes before the departure although ann never waited for it to be sent, and bob
    // learns that he is master before he hears that ann left.
    EXPECT_THAT(bob.events, ElementsAre("bye from 1", "bob is master", "ann left"));

    bob.client.LeaveRoom();
    ASSERT_TRUE(Until([&] { return bob.Saw("left"); }));
    // With bob gone the room is empty and no longer exists, even for the player who created it.
    EXPECT_EQ(Guest("ann", "ann").error, JoinError::RoomDoesNotExist);
}

TEST_F(Rooms, AKeptPlaceGoesBackToItsPlayer) {
    RoomOptions patient;
    patient.playerTtlMs = 60'000;
    Player& ann = Host("ann", 1, patient);
    Player& bob = Guest("bob", "ann");
    // Cat is needed to fill the room, so that dan is refused because of the place kept for bob.
    Guest("cat", "ann");
    bob.client.Disconnect();
    ASSERT_TRUE(
        Until([&] { return ann.client.Room()->FindPlayer(2) && ann.client.Room()->FindPlayer(2)->isInactive; }));
    EXPECT_EQ(Guest("dan", "ann").error, JoinError::RoomFull);

    bob.client.ReconnectAndRejoin(TicketFor("bob"));
    ASSERT_TRUE(Until([&] { return bob.client.InRoom(); }));
    EXPECT_EQ(bob.client.LocalActor(), 2);
}

TEST_F(Rooms, TheSharedClockIgnoresWhereTheLocalOneStartsAndFollowsItsPace) {
    Player& ann = players.emplace_back();
    ann.localTime = 5000;
    ann.client.Connect({Address(), "app", "1", "ann", "ann", TicketFor("ann")});
    ASSERT_TRUE(Until([&] { return ann.client.IsConnected(); }));
    const double atConnect = ann.client.Time();
    EXPECT_LT(atConnect, 60);
    // No Poll comes between the two readings, so the shared clock can advance only by the local
    // one: 5000 to 5015 there must give exactly 15 more here.
    ann.localTime += 15;
    EXPECT_NEAR(ann.client.Time(), atConnect + 15, 1e-6);
}

TEST_F(Rooms, ALostOrMissingServiceIsReported) {
    Player& ann = Host("ann");
    service.reset();
    ASSERT_TRUE(Until([&] { return ann.Saw("disconnected"); }));
    EXPECT_THAT(ann.events, ElementsAre("lost ClosedByService", "left", "disconnected"));

    // Without this the old "disconnected" would end the next wait at once.
    ann.events.clear();
    ann.client.Connect({"no port", "app", "1", "ann", "ann"});
    ASSERT_TRUE(Until([&] { return ann.Saw("disconnected"); }));
    EXPECT_THAT(ann.events, ElementsAre("failed BadAddress", "disconnected"));
}

TEST(OfflineRoom, BehavesLikeARoomOfOne) {
    Player solo;
    solo.client.SetOfflineMode(true);
    solo.client.JoinRandomRoom();
    solo.client.Poll();
    ASSERT_TRUE(solo.client.IsMasterClient());

    solo.Send(MessageTarget::AllViaService, "via");
    solo.Send(MessageTarget::Others, "others");
    solo.Send(MessageTarget::Master, "master");
    // A message to Master is delivered at once, one to Others has nobody to reach, and "via" waits
    // for the next Poll, as if it had travelled.
    EXPECT_THAT(solo.events, ElementsAre("master from 1"));
    EXPECT_FALSE(solo.client.IsBusy());
    solo.client.Poll();
    // Disconnecting also ends offline mode, and its two events come with the Poll that follows.
    solo.client.Disconnect();
    solo.client.Poll();
    EXPECT_THAT(solo.events, ElementsAre("master from 1", "via from 1", "left", "disconnected"));
    EXPECT_FALSE(solo.client.IsOffline());
}

}  // namespace
}  // namespace glintrove
