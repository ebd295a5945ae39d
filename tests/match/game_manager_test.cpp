/*
 * Plays matches in a live game, with a robot at the screen and in some tests a connected guest,
 * and checks the counts, scores and records they leave. A test starts a stage, a match against the
 * computer or one against the guest, then acts by input or by messages from the guest's client.
 * Seat 0 is the local player and master, seat 1 the opponent. What a guest sends takes effect only
 * as the connection is served, so tests call AwaitGuest before they read the outcome.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/config/game_settings.h"
#include "data/photos/asset_bundle_map.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "match/global_game_controller.h"
#include "match/net/net_session.h"
#include "match/play/computer_opponent.h"
#include "match/play/game_timer.h"
#include "match/powerups/powerup_messages.h"
#include "skills/powerup_ids.h"
#include "support/live_game.h"

namespace glintrove {
namespace {

using testing::ElementsAre;
// The guest's seat number, used in messages and as the index into the score lists.
constexpr int GUEST = 1;

class Match : public testing::Test, protected LiveGame {
protected:
    // One action is followed by one frame, so a test can put something between a press and its
    // release.
    void Act(Input::Action action) {
        Shared<Input>().Push(std::move(action));
        robot.Frames();
    }

    void Tap(Vec2 point) {
        robot.Tap(point);
        robot.Frames(2);
    }

    // Read afresh on each call, because the current photo changes in the course of a match. It
    // needs a photo on show that has at least one piece.
    static int32_t FirstPieceID() {
        return GameManager::Instance()->GetCurrentHuntingPhoto()->GetHuntingPieces()[0]->pieceID;
    }

    // The message goes out over the guest's own connection, so the master sees who sent it
    // whatever seat it names. It needs a match begun with StartVersusGuest.
    template <class Message>
    void GuestSends(Message message, int32_t view = GAME_MANAGER_VIEW) {
        guest->Send(view, std::move(message));
    }

    /// Of the debuffs with pictures, those that a seat has chosen, or `more`, are ready for a cast; returns how many
    /// others there are.
    int ExpectPicturesReadyOnlyFor(std::set<std::string> more) {
        robot.Frames(30);
        std::set<std::string> chosen = std::move(more);
        for (const auto& user : GlobalGameController::GetInstance()->GetAllUsers()) {
            // An entry without a user is passed over.
            if (user) chosen.insert(user->powerups.begin(), user->powerups.end());
        }
        const std::pair<std::string, std::string> pictures[] = {{PowerupId::CARS, "skills/car_bus"},
                                                                {PowerupId::LOCK, "skills/key_moon"},
                                                                {PowerupId::PAINT, "skills/spray_can"}};
        int others = 0;
        for (const auto& [id, picture] : pictures) {
            // A large picture stays decoded only while something holds it.
            const std::weak_ptr<Texture> art = Sprite::Named(picture).texture;
            // The sprite made for the line above was a temporary and is gone by now, so the weak
            // pointer still finds a texture only if the game itself holds it.
            EXPECT_EQ(!art.expired(), chosen.contains(id)) << id;
            others += chosen.contains(id) ? 0 : 1;
        }
        return others;
    }

    // Reads the guest client's copy of the room, not the master's own list, so a score shows here
    // only once it has been sent out. Seats 2 and 3 are left off, as nobody plays them.
    std::vector<int32_t> ScoresTheGuestSees() const {
        const auto scores = *FindProperty<std::vector<int32_t>>(guest->client.Room()->properties, "ScoreList");
        return {scores[0], scores[1]};
    }
};

TEST_F(Match, ATapCountsWhereItEndsAndOneThatIsBrokenOffLeavesNothingBehind) {
    GameManager& match = StartStage("stage_1_level_1");
    const SeatStatistics& own = match.OwnStatistics();
    const Vec2 nothing = PointOnNothing();
    // Neither this drag, from a bare spot to halfway towards a piece, nor the tap after it may
    // change a count. The check comes further down, together with the one for the interrupted
    // taps.
    robot.Drag(nothing, nothing * 0.5F + PointOnPiece() * 0.5F, 0.2F);
    Tap({0, 500});

    const Tracked blocker;
    const std::vector<std::function<void()>> interruptions{[] { Shared<Input>().Cancel(); },
                                                           [&] { match.SetPhotoInputBlocked(&blocker, true); }};
    // Each round breaks off a tap between press and release, once by cancelling the input and once
    // by blocking the photo. If the press survived, the release on the piece would count as a
    // find.
    for (const auto& interrupt : interruptions) {
        Act(Input::Move{PointOnPiece()});
        Act(Input::Press{});
        interrupt();
        robot.Frames();
        Act(Input::Release{});
        match.SetPhotoInputBlocked(&blocker, false);
    }
    robot.Frames(2);
    EXPECT_EQ(own.correctCount + own.wrongCount, 0);

    // Kept for the last tap: once this piece is found, PointOnPiece is asked again for another.
    const Vec2 piece = PointOnPiece();
    Tap(piece);
    EXPECT_EQ(own.correctCount, 1);
    EXPECT_EQ(own.wrongCount, 0);
    robot.Drag(PointOnPiece(), nothing, 0.2F);
    EXPECT_EQ(own.wrongCount, 1) << "down on a piece, up on the bare photo";
    // Makes sure that no other piece lies under this point, or the next tap would be a find and
    // not a mistake.
    ASSERT_FALSE(match.GetCurrentHuntingPhoto()->PieceAt(piece));
    Tap(piece);
    EXPECT_EQ(own.wrongCount, 2) << "a piece that is found already";
}

TEST_F(Match, AgainstTheComputerItsPowerupsHaveTheirPicturesReadyForACast) {
    StartVersusComputer();
    const auto computer = GetRoomProperty(RoomKeys::AI_SELECTED_POWERUP_IDS);
    ASSERT_TRUE(computer);
    // The computer's draw is read from the room and passed in by hand, on top of what the users
    // have chosen.
    ExpectPicturesReadyOnlyFor({computer->begin(), computer->end()});
}

TEST_F(Match, AgainstAPersonTheComputersDrawHoldsNoPictures) {
    StartVersusGuest();
    ASSERT_TRUE(GetRoomProperty(RoomKeys::AI_SELECTED_POWERUP_IDS)) << "the master draws it all the same";
    // More than zero means that at least one of the three pictures was chosen by nobody, so the
    // check that such pictures are released really had something to look at.
    EXPECT_GT(ExpectPicturesReadyOnlyFor({}), 0);
}

TEST_F(Match, ALockOnTheComputerHoldsBackItsNextFind) {
    GameManager& match = StartVersusComputer();
    // With equal limits the cool-down is exactly 2 seconds, and without mistakes or powerups of
    // its own the computer does nothing but find pieces. That makes the gap between two finds
    // predictable.
    match.computer->overrides = {
        .debug_coolDownMin = 2, .debug_coolDownMax = 2, .debug_wrongPercentage = 0, .debug_aiUsePowerupPercentage = 0};
    // Waits up to 20 seconds for the score of seat 1 to change and gives the time at which it did.
    const auto awaitComputerFind = [&] {
        const int32_t before = match.Scores()[1];
        Until([&] { return match.Scores()[1] != before; }, 20);
        return Time::Now();
    };
    // Its next find must fall in the same turn.
    do {
        // The loop ends right after a find, so the whole cool-down still lies ahead when the lock
        // arrives.
        awaitComputerFind();
    } while (match.timer->GetTurnTime() > 8);
    // The flags go by seat, so this hits seat 1 alone.
    match.Send(message::ReceivePowerUp{{false, true, false, false}, PowerupId::LOCK, 0, true});
    const double hit = Time::Now();
    // The limit lies between the 2 seconds of the cool-down alone and the 3 that it makes with the
    // shortest delay, which leaves half a second for timing.
    EXPECT_GT(awaitComputerFind() - hit, 2.5) << "two seconds, and a delay of at least one";
}

TEST_F(Match, AMissingPhotoLeadsBackToTheMenu) {
    // Without its entries the map cannot say which bundle holds a photo, so the stage fails to
    // load.
    Shared<AssetBundleMap>().Clear();
    EXPECT_THROW(StartStage("stage_1_level_1"), std::runtime_error);
    ASSERT_THAT(Robot::FindByText("A photo for this match could not be loaded."), testing::SizeIs(1));
    robot.Tap(*Robot::FindByName("LayerAlert/confirmButton").at(0));
    // An entry that is back shows that the map has been filled again after the alert was
    // confirmed.
    Until([] { return Shared<AssetBundleMap>().AssetNameToBundleName("meadow_01").has_value(); });
    EXPECT_FALSE(GameManager::Instance());
}

TEST_F(Match, TheMasterBelievesAGuestOnlyAboutItsOwnSeat) {
    GameManager& match = StartVersusGuest();
    const int32_t piece = FirstPieceID();
    // Three finds for seats that are not the guest's: the master's, one that nobody plays and one
    // outside the list.
    GuestSends(message::MarkClicked{piece, 0, 100, 0});
    GuestSends(message::MarkClicked{piece, 2, 100, 0});
    GuestSends(message::MarkClicked{piece, -7, 100, 0});
    // The guest's own seat, but adding this amount to any positive score would overflow 32 bits.
    GuestSends(message::MarkClicked{piece, GUEST, INT32_MAX, 0});
    GuestSends(message::MarkClicked{9999, GUEST, 100, 0});
    // From here the guest speaks as if it were the master or another player: it announces a scored
    // find, mistakes, a bonus, a new photo, the end of the match and a new start time.
    GuestSends(message::SendMarkClickedToClient{piece, GUEST, 100, 0, ""});
    GuestSends(message::ClickWrong{0, false});
    GuestSends(message::AIClickWrong{0});
    GuestSends(message::SendPerfectBonus{GUEST, 1000});
    GuestSends(message::ShowEmojiOnPlayerIndex{GUEST, 99});
    GuestSends(message::LoadPhotoData{});
    GuestSends(message::OnEndGame{1, {}, {}});
    GuestSends(message::SendStartTimeToClient{-1e6, 75}, GAME_TIMER_VIEW);
    // Room properties can be written without any message, so the match must not take its scores or
    // remaining photos from what a guest puts there.
    guest->client.SetRoomProperty("ScoreList", std::vector<int32_t>{0, 9000, 0, 0});
    guest->client.SetRoomProperty("RemainingHuntingPhotosNames", std::vector<std::string>{});
    AwaitGuest();

    // The turn still runs, is still the first and shows the same piece, so neither the false
    // ending nor the false photo took hold.
    EXPECT_TRUE(match.IsTurnRunning());
    EXPECT_EQ(match.TurnNumber(), 1);
    EXPECT_EQ(FirstPieceID(), piece);
    EXPECT_THAT(match.Scores(), ElementsAre(100, 100, PLACEHOLDER_SCORE, PLACEHOLDER_SCORE));
}

TEST_F(Match, AGuestIsScoredAndReportedByItsOwnValues) {
    CharacterList cast;
    for (const auto& character : GameSettings::GetInstance()->GetAllCharacterSettings()) {
        cast.list.push_back(*character);
        // Changes the copy just added, not the shared settings. The new cast must be in place
        // before the match starts, as the starting scores depend on it.
        if (character->id == "bubbin") cast.list.back().characterSkillIDs = {CharSkill::HEAD_START};
    }
    GameSettings::GetInstance()->SetCharacterSettings(cast);
    GameManager& match = StartVersusGuest("bubbin", 3);
    AwaitGuest();
    EXPECT_THAT(ScoresTheGuestSees(), ElementsAre(100, 300)) << "the guest's head start at the guest's level";

    // A wrong tap costs 50, so with a reduction of 30 the guest loses 20, while the local player
    // below loses the full 50.
    guest->client.SetPlayerProperty("WrongTapReduction", 30);
    GuestSends(message::ClickWrong{GUEST, false});
    GuestSends(message::MarkClicked{FirstPieceID(), GUEST, 150, 0});
    // The same find once more, which must not score again: the guest ends at 300 - 20 + 150 = 430.
    GuestSends(message::MarkClicked{FirstPieceID(), GUEST, 150, 0});
    AwaitGuest();
    robot.Tap(PointOnNothing());
    AwaitGuest();
    EXPECT_THAT(ScoresTheGuestSees(), ElementsAre(100 - 50, 300 - 20 + 150));

    // A claim of 50 finds in advance. The report at the end must still say 50, counted from the
    // real finds and not added to this.
    guest->client.SetRoomProperty("CorrectCountList", std::vector<int32_t>{0, 50, 0, 0});
    while (const HuntingPhotoController* photo = match.GetCurrentHuntingPhoto()) {
        Until([&] { return match.IsTurnRunning(); });
        // The list holds sides, so an ID can come up more than once, and the first piece of round
        // one is found already. Such repeats add nothing to the totals below.
        for (const auto& side : photo->GetHuntingPieces())
            GuestSends(message::MarkClicked{side->pieceID, GUEST, 100, 0});
        // The last find of a photo starts the change to the next one. Waiting for it keeps the
        // loop from going over the finished photo again.
        Until([&] { return match.changingPhoto; });
    }
    Until([&] { return match.gameEnd; });

    // Counts the finds in the match's event log by round, as a record separate from the score and
    // count lists.
    std::map<int, int> findsOfRound;
    const auto events = GetRoomProperty(RoomKeys::GAME_EVENT_INFO_JSONS).value();
    for (const std::string& text : events) {
        const auto event = nlohmann::json::parse(text);
        if (event["type"] == "solve") ++findsOfRound[event["round"].get<int>()];
    }
    EXPECT_EQ(findsOfRound, (std::map<int, int>{{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}}));
    const nlohmann::json reported =
        backend.Call(guestAccount, "game_reward",
                     {{"user_game_id", GetRoomProperty(RoomKeys::GAME_ID).value()}})["response"]["user_game_info"];
    EXPECT_EQ(reported["solve"], 50);
    EXPECT_EQ(reported["rank"], 1);
    // The 430 already contains one find worth 150, which leaves 49 of the 50 finds at 100 each:
    // 5330 in all.
    EXPECT_EQ(reported["score"], 430 + 49 * 100);
}

}  // namespace
}  // namespace glintrove
