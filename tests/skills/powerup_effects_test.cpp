/*
 * Throws powerups at a staged match of four seats, or uses the player's own from the bar, and
 * checks their effects, their markers and the block they put on the photos. A room property
 * records for each seat which powerups run and since when; RecordOf reads it, and a player who
 * returns is restored from it. The fixtures differ in the powerups brought into the match, which
 * must be known when it is built. Many waits rest on a run of about six seconds and on what a
 * powerup still does after it has ended.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "match/net/net_session.h"
#include "match/photos/photo_board.h"
#include "match/powerups/match_powerups.h"
#include "match/powerups/powerup_bar.h"
#include "skills/lock/lock_controller.h"
#include "skills/powerup_ids.h"
#include "support/engine_test.h"
#include "support/staged_match.h"

namespace glintrove {
namespace {

using namespace PowerupId;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;

class PowerupTest : public EngineTest {
protected:
    // The match takes what the player brings at construction, so a fixture with other powerups
    // passes them up through here.
    explicit PowerupTest(std::vector<std::string> brought = {}) : match(std::move(brought)) {}

    void Wait(float seconds) { Frames(RoundToInt(seconds * FRAMES_PER_SECOND)); }
    bool IsBlocked() const { return match.manager->IsPhotoInputBlocked(); }
    bool IsRunning(const char* id) const { return match.Controller(id).isExisting; }

    void Act(const Input::Action& action) {
        Shared<Input>().Push(action);
        Frames();
    }

    // Two steps suffice to carry a key: halfway, then the target. Rubbing needs more, so that the
    // strokes leave no gaps.
    void Drag(Vec2 from, Vec2 to, int steps = 2) {
        Act(Input::Move{from});
        Act(Input::Press{});
        for (int step = 1; step <= steps; ++step)
            Act(Input::Move{Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps))});
        Act(Input::Release{});
    }

    // The property is keyed by the seat as text. A seat without an entry gives an empty map, the
    // same as one whose powerups have all ended.
    static std::map<std::string, double> RecordOf(int seat) {
        return GetRoomProperty(RoomKeys::PLAYER_ACTIVATING_POWERUPS, std::to_string(seat))
            .value_or(std::map<std::string, double>());
    }

    LockController& Lock() const { return dynamic_cast<LockController&>(match.Controller(LOCK)); }
    // Throws when no lock is showing, so call it only while one is.
    Vec2 Padlock() const { return match.Showing("lockArea").at(0)->CanvasPosition(); }

    StagedMatch match;
};

TEST_F(PowerupTest, AWrongKeyGoesBackAndTheFittingOneThenOpensTheLock) {
    match.Throw(LOCK);
    Wait(1);
    const std::vector<Object*> keys = match.Showing("key");
    ASSERT_THAT(keys, SizeIs(4));
    // The answer must be recognisable by its picture, so no other key may share its sprite.
    EXPECT_EQ(
        std::ranges::count_if(
            keys, [&](Object* key) { return key->Get<Image>()->sprite == Lock().AnswerKey()->Get<Image>()->sprite; }),
        1);
    EXPECT_THAT(RecordOf(0), ElementsAre(Key(LOCK)));

    const Vec2 wrongKey = keys[0]->CanvasPosition();
    Drag(wrongKey, Padlock());
    EXPECT_EQ(keys[0]->CanvasPosition(), wrongKey);
    EXPECT_THAT(match.Showing("wrongKeyEffect"), SizeIs(1));

    const Vec2 fittingKey = Lock().AnswerKey()->CanvasPosition();
    // Even the fitting key opens nothing when it is dropped away from the padlock.
    Drag(fittingKey, fittingKey);
    EXPECT_TRUE(IsRunning(LOCK));
    Drag(fittingKey, Padlock());
    EXPECT_FALSE(IsRunning(LOCK));
    EXPECT_THAT(RecordOf(0), IsEmpty());
    // The powerup and its record end as soon as the key fits, but the photos stay blocked for
    // another 1.3 to 1.5 seconds while the lock opens.
    Wait(1.3F);
    EXPECT_TRUE(IsBlocked());
    Wait(0.2F);
    EXPECT_FALSE(IsBlocked());
    EXPECT_THAT(match.Showing("key"), IsEmpty());
}

TEST_F(PowerupTest, ALockCastDuringAnotherOrItsOpeningStartsAfresh) {
    // A lock runs for about six seconds and then blocks the photos for up to 1.5 more as it opens.
    // Gaps of 0.2 and 2 seconds fall within the first run, 6.3 and 7 within the opening.
    for (const float gap : {0.2F, 2.0F, 6.3F, 7.0F}) {
        match.Throw(LOCK);
        Wait(gap);
        match.Throw(LOCK);
        // From the second cast, 5.5 seconds is still within its run and 7.7 is past its opening.
        // With a gap of 2, a timer left over from the first lock would have opened this one after
        // 4 seconds.
        Wait(5.5F);
        EXPECT_THAT(match.Showing("key"), SizeIs(4)) << gap;
        EXPECT_NEAR(Padlock().x, 0, 2) << gap;
        EXPECT_TRUE(IsBlocked()) << gap;
        Wait(2.2F);
        EXPECT_FALSE(IsBlocked()) << gap;
    }
}

TEST_F(PowerupTest, AHintWhileTheDoorsCloseRingsTheKeyUntilItIsPickedUp) {
    match.Throw(LOCK);
    Frames(2);
    // Applied at the controller directly, past the bar and its cooldown, while the key hasn't
    // reached its place yet. The ring must still end up on it.
    match.Controller(HINT).ApplyPowerup({});
    Wait(1);
    const Vec2 key = Lock().AnswerKey()->CanvasPosition();
    EXPECT_EQ(match.Showing("hint").at(0)->CanvasPosition(), key);
    Drag(key, key);
    EXPECT_THAT(match.Showing("hint"), IsEmpty());
}

TEST_F(PowerupTest, PaintIsRubbedOffInSevenQuickStrokesEachTimeAndNeverDoubles) {
    // The second round proves that a new cast brings a whole blot and not the one already rubbed
    // away.
    for (int cast = 0; cast < 2; ++cast) {
        match.Throw(PAINT);
        Wait(0.5F);
        match.Throw(PAINT);
        Wait(1);
        ASSERT_THAT(match.Showing("blot"), SizeIs(1));
        const Vec2 blot = match.Showing("blot")[0]->CanvasPosition();
        for (int stroke = -3; stroke <= 3; ++stroke) {
            // Checked before each of the first six strokes, so five must not be enough. The blot
            // may go with the sixth or the seventh.
            if (stroke <= 2) {
                EXPECT_TRUE(IsBlocked());
            }
            Drag(blot + Vec2(-235, stroke * 70), blot + Vec2(235, stroke * 70), 15);
        }
        EXPECT_FALSE(IsBlocked());
        EXPECT_THAT(match.Showing("blot"), IsEmpty());
    }
}

TEST_F(PowerupTest, CarsComeInSixWavesAndASecondCastDoesNotDoubleThem) {
    match.Throw(CARS);
    Wait(1.2F);
    match.Throw(CARS);
    Frames(2);
    std::set<Object*> onTheRoad;
    int cars = 0;
    int frames = 0;
    for (; IsRunning(CARS); Frames(), ++frames) {
        const std::vector<Object*> now = match.Showing("car");
        // Counts a car only if it wasn't showing in the frame before, so each one adds 1 however
        // long it drives. Cars left from the first cast or doubled by the second would push the
        // total past 18.
        for (Object* car : now) cars += onTheRoad.contains(car) ? 0 : 1;
        onTheRoad = {now.begin(), now.end()};
    }
    EXPECT_EQ(cars, 6 * 3);
    EXPECT_NEAR(frames * FRAME_SECONDS, 0.8 * match.Controller(CARS).GetDuration(), 0.15);
    EXPECT_THAT(match.Showing("car"), IsEmpty());
}

TEST_F(PowerupTest, AComputerWithNothingDrawnMayThrowAnyDebuffSoEachHasItsPicturesReady) {
    Frames(20);
    for (const char* picture : {"skills/car_bus", "skills/key_moon", "skills/spray_can"}) {
        // A large picture stays decoded only while something holds it.
        EXPECT_FALSE(std::weak_ptr<Texture>(Sprite::Named(picture).texture).expired()) << picture;
    }
}

TEST_F(PowerupTest, AFlipTurnsThePhotoAndBackAndLiftsOnlyItsOwnBlock) {
    const Object& photo = match.manager->board->rightPhoto->GetObject();
    match.Throw(FLIP);
    Wait(0.7F);
    EXPECT_FALSE(IsBlocked());
    Wait(0.3F);
    EXPECT_TRUE(IsBlocked());
    Wait(1);
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(photo.localScale.y, -1);
    // The parent of the marks turns with the photo, or marks would no longer lie on their spots.
    EXPECT_EQ(match.manager->board->rightCorrectMarkParent->localScale.y, -1);

    match.Throw(LOCK);
    // By now, 6.5 seconds after its cast, the flip has turned back. The lock is still running, so
    // the block that remains is the lock's.
    Wait(4.5F);
    EXPECT_EQ(photo.localScale.y, 1);
    EXPECT_TRUE(IsBlocked());
    EXPECT_THAT(match.Showing("flipEffect"), IsEmpty());
}

TEST_F(PowerupTest, ASlotShowsOneMarkerOfAPowerupUntilItEnds) {
    match.Throw(CARS, false);
    match.Throw(CARS, false);
    Wait(1);
    EXPECT_THAT(match.Showing("PupB002Marker"), SizeIs(1));
    Wait(5);
    EXPECT_THAT(match.Showing("PupB002Marker"), IsEmpty());
}

TEST_F(PowerupTest, APlayerWhoComesBackGetsTheRestOfWhatIsStillRunning) {
    // The values are start times on the network clock. With about six seconds to run, the lock and
    // the cars have two left, while paint is long over. The unknown id must be passed over without
    // upsetting the others.
    const double now = Net().Time();
    SetRoomProperty(RoomKeys::PLAYER_ACTIVATING_POWERUPS, {{LOCK, now - 4}, {PAINT, now - 7}, {"PupZ999", now}}, "0");
    SetRoomProperty(RoomKeys::PLAYER_ACTIVATING_POWERUPS, {{CARS, now - 4}}, "1");
    match.manager->playResumed();
    match.manager->becameMaster();
    Wait(1.9F);
    EXPECT_TRUE(IsRunning(LOCK));
    EXPECT_FALSE(IsRunning(PAINT));
    EXPECT_THAT(match.Showing("PupB002Marker"), SizeIs(1));
    Wait(0.3F);
    EXPECT_FALSE(IsRunning(LOCK));
    EXPECT_THAT(match.Showing("PupB002Marker"), IsEmpty());
    EXPECT_THAT(RecordOf(1), IsEmpty());
}

TEST_F(PowerupTest, ACastThatIsMalformedOrInAnothersNameIsDropped) {
    const std::vector<bool> atOwnSeat = {true, false, false, false};
    // In turn: a seat list with one entry instead of four, an unknown id, a caster who isn't the
    // sender, a seat past the last, a seat below the first and a claim to 5000 points.
    match.manager->Send(message::ReceivePowerUp{{true}, LOCK, 1, true});
    match.manager->Send(message::ReceivePowerUp{atOwnSeat, "PupZ999", 1, true});
    match.manager->Send(message::ReceivePowerUp{atOwnSeat, LOCK, 2, true});
    match.manager->Send(message::ReceivePowerUp{atOwnSeat, LOCK, 99, true});
    match.manager->Send(message::UpdatePlayerActivatingPowerups{-1, LOCK, 0});
    match.manager->Send(message::SendAbsorbScoreToClient{{0}, 5000, {}, 1});
    Wait(1);
    EXPECT_FALSE(IsRunning(LOCK));
    EXPECT_EQ(match.manager->Scores()[0], 0);
}

class MarkingBuffTest : public PowerupTest {
protected:
    MarkingBuffTest() : PowerupTest({ABSORB, INCREASE_COOLDOWN}) {}
};

TEST_F(MarkingBuffTest, OnTheComputerAMarkForTheWholeMatchStaysAndATimedOneGoes) {
    match.manager->Send(message::ReceivePowerUp{{false, true, false, false}, CARS, StagedMatch::OWN_SEAT, false});
    Wait(1);
    for (const char* marker : {"PupA007Marker", "PupA008Marker", "PupB002Marker"})
        EXPECT_THAT(match.Showing(marker), SizeIs(1)) << marker;
    // Seven seconds after the cast the cars are over, while the two brought buffs last as long as
    // the match.
    Wait(6);
    EXPECT_THAT(match.Showing("PupA007Marker"), SizeIs(1));
    EXPECT_THAT(match.Showing("PupA008Marker"), SizeIs(1));
    EXPECT_THAT(match.Showing("PupB002Marker"), IsEmpty());
}

class BroughtPowerupTest : public PowerupTest {
protected:
    // The values are positions on the bar, which differ from the order in which the constructor
    // brings the powerups. ABSORB has no button here.
    enum Button { CARS_BUTTON, GUARD_BUTTON, REFLECTION_BUTTON };

    // Waits slightly longer than the three seconds for which a use cools the other buttons, so the
    // first press counts.
    BroughtPowerupTest() : PowerupTest({REFLECTION, GUARD, CARS, ABSORB}) { Wait(3.1F); }

    // Goes through the bar as a player would, so a press during a cooldown does nothing.
    void Press(Button button) {
        match.manager->powerups->bar->UseActivePowerup(button);
        Frames(2);
    }
};

TEST_F(BroughtPowerupTest, AGuardTakesOneDebuff) {
    Press(GUARD_BUTTON);
    match.Throw(PAINT);
    Frames(2);
    EXPECT_FALSE(IsRunning(GUARD) || IsRunning(PAINT) || IsBlocked());
    EXPECT_THAT(RecordOf(0), IsEmpty());
    match.Throw(PAINT);
    Frames(2);
    EXPECT_TRUE(IsRunning(PAINT));
}

TEST_F(BroughtPowerupTest, AGuardBrokenBeforeItsMarkerLandsShowsNoneAndAWholeOneDoes) {
    Press(GUARD_BUTTON);
    match.Throw(PAINT);
    Wait(2);
    EXPECT_THAT(match.Showing("PupB007Marker"), IsEmpty());
    EXPECT_THAT(match.Showing("PupB003Marker"), IsEmpty());
    // Makes 3.1 seconds since the first press, so the guard's button is ready again.
    Wait(1.1F);
    Press(GUARD_BUTTON);
    Wait(2);
    EXPECT_THAT(match.Showing("PupB007Marker"), SizeIs(1));
}

TEST_F(BroughtPowerupTest, AReflectionReplacesAGuardAndThrowsTheDebuffAtItsCaster) {
    Press(GUARD_BUTTON);
    Wait(3.1F);
    Press(REFLECTION_BUTTON);
    EXPECT_THAT(RecordOf(0), ElementsAre(Key(REFLECTION)));
    match.Throw(LOCK);
    Wait(1.6F);
    EXPECT_FALSE(IsRunning(REFLECTION) || IsRunning(LOCK) || IsBlocked());
    // The lock now runs at seat 1, which threw it. ABSORB is the mark this player's own buff put
    // there. The map is sorted by id, hence the order.
    EXPECT_THAT(RecordOf(1), ElementsAre(Key(ABSORB), Key(LOCK)));
    Wait(5);
    EXPECT_THAT(RecordOf(1), ElementsAre(Key(ABSORB)));
}

TEST_F(BroughtPowerupTest, AUseCoolsEveryButtonAndAMarkSlowsTheUsedOne) {
    const int uses = match.Controller(CARS).UseCount();
    match.Throw(INCREASE_COOLDOWN, false);
    Frames(2);
    Press(CARS_BUTTON);
    Press(GUARD_BUTTON);
    EXPECT_FALSE(IsRunning(GUARD));
    EXPECT_NEAR(match.Controller(CARS).CurrentCooldown(), 10, 0.1);
    EXPECT_NEAR(match.Controller(GUARD).CurrentCooldown(), 3, 0.1);
    EXPECT_EQ(GetRoomProperty(RoomKeys::REMAINING_POWERUP_COUNT, "0")->at(CARS), uses - 1);

    // One use is spent already, so the last of these presses finds none left. It must neither take
    // the count below 0 nor start the cars, which would show in seat 1's record.
    for (int attempt = 0; attempt < uses; ++attempt) {
        Wait(10.1F);
        Press(CARS_BUTTON);
    }
    EXPECT_EQ(match.Controller(CARS).remainingUseCount, 0);
    EXPECT_THAT(RecordOf(1), ElementsAre(Key(ABSORB)));
}

TEST_F(BroughtPowerupTest, AMarkedOpponentsFindPaysTheCasterAndCostsTheFinderNothing) {
    match.manager->AddPlayerScore(1, 100);
    match.manager->findAccepted(0, {});
    match.manager->findAccepted(1, {});
    // Seat 1 keeps its 100, so the 20 paid to seat 0 are not taken from it.
    EXPECT_THAT(match.manager->Scores(), ElementsAre(20, 100, 0, 0));
}

}  // namespace
}  // namespace glintrove
