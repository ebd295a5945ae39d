/*
 * Casts older skills in a staged match and checks what they lay over the right photo, when they
 * block input on the photos and what stays behind once they end. Place puts a skill on the board
 * with a duration of ten, Cast also applies it, and match.Showing then tells which of its objects
 * are up. Time passes only through frames, so each Wait is chosen to fall just before or after a
 * step in a skill's course. Several tests end a skill early and apply the same instance again,
 * which requires SkillEnd to cancel whatever was still to come.
 */
#include <gmock/gmock.h>

#include "data/config/skill_settings.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "match/photos/photo_board.h"
#include "skills/older/card_puzzles.h"
#include "skills/older/older_overlays.h"
#include "skills/older/throw_pie_controller.h"
#include "support/engine_test.h"
#include "support/staged_match.h"

namespace glintrove {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class OlderSkillTest : public EngineTest {
protected:
    // Rounds to the nearest frame, so a float product that falls just short of a whole number
    // doesn't lose one.
    void Wait(float seconds) { Frames(RoundToInt(seconds * FRAMES_PER_SECOND)); }

    /// On the match's board, lasting ten seconds.
    template <class Skill>
    Skill& Place() {
        Skill& skill = Instantiate(Compose<Skill>(), &match.manager->board->GetObject());
        skill.skillSettings = std::make_shared<SkillSettings>();
        skill.skillSettings->effectDurationList = {10};
        return skill;
    }

    template <class Skill>
    Skill& Cast() {
        Skill& skill = Place<Skill>();
        skill.ApplySkill(0, StagedMatch::COMPUTER_SEAT, {}, 1, 1);
        return skill;
    }

    // Runs the engine after each action, so that a press, a move and a release are handled one
    // after another and not all at once.
    void Act(const Input::Action& action) {
        Shared<Input>().Push(action);
        Frames();
    }

    void Drag(Vec2 from, Vec2 to, int steps) {
        Act(Input::Move{from});
        Act(Input::Press{});
        // The steps are even and the last one lands exactly on the target: with 4 steps the finger
        // is at 1/4, 1/2, 3/4 and 1 of the way. With no steps it would be released where it was
        // pressed.
        for (int step = 1; step <= steps; ++step)
            Act(Input::Move{Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps))});
        Act(Input::Release{});
    }

    Object& RightPhoto() const { return match.manager->board->rightPhoto->GetObject(); }

    StagedMatch match;
};

TEST_F(OlderSkillTest, RainAndADollCoverThePhotoUntilTheirEndAndNoDollComesAfterTheMatch) {
    // Counted before the casts, so that the same count after the end proves both skills removed
    // all they had hung on the photo.
    const int photoChildren = RightPhoto().ChildCount();
    auto& rain = Cast<RainController>();
    auto& doll = Cast<AnnoyingDollController>();
    EXPECT_EQ(rain.GetTimeLeft(), 10);
    EXPECT_THAT(match.Showing("rain"), SizeIs(1));
    ASSERT_THAT(doll.Dolls(), SizeIs(1));
    const Vec2 spot = doll.Dolls()[0]->anchoredPosition;
    EXPECT_LE(std::abs(spot.x), 380);
    EXPECT_LE(std::abs(spot.y), 320);

    rain.SkillEnd();
    doll.SkillEnd();
    Frames();
    EXPECT_EQ(RightPhoto().ChildCount(), photoChildren);
    // Asks for a doll directly, as a late one would come, to show that the end holds for it too.
    doll.ShowDoll();
    EXPECT_THAT(doll.Dolls(), IsEmpty()) << "an ended doll stays away";

    match.manager->gameEnd = true;
    Cast<AnnoyingDollController>();
    EXPECT_THAT(match.Showing("doll"), IsEmpty());
}

TEST_F(OlderSkillTest, FiguresRunInSixWavesNeverPastTheirPanelAndStopWithTheirEnd) {
    auto& running = Place<RunningBackController>();
    Object& panel = running.GetObject();
    // With both anchors on one point, sizeDelta is the panel's whole size, independent of its
    // parent.
    panel.anchorMin = panel.anchorMax = CENTRE;
    panel.sizeDelta = {800, 600};
    // At double speed a figure moves further in a frame than the window in which it counts as arrived.
    Time::SetScale(2);
    running.ApplySkill(0, 1, {}, 1, 1);
    const auto figures = [&] { return running.GetObject().Children(); };
    EXPECT_THAT(figures(), SizeIs(3));
    float farthest = 0;
    bool hasStartedOver = false;
    for (int frame = 0; frame < 75; ++frame) {
        std::vector<float> before;
        for (const auto& figure : figures()) before.push_back(figure->anchoredPosition.x);
        Frames();
        // The frame may have added a wave, so only figures that were there before are compared.
        // The index pairs them up because new children come after the old ones.
        for (size_t i = 0; i < before.size(); ++i) {
            const auto& unit = *figures()[i]->Get<RunningBackUnitController>();
            // Measures how far a figure is beyond its end, for either direction: with an end at
            // -450, a figure at -460 gives 10 and one at 300 gives -150. The maximum starts at 0,
            // so only an overrun can raise it.
            farthest = std::max(farthest, std::abs(unit.GetObject().anchoredPosition.x) - std::abs(unit.endPosition.x));
            // A leap of more than 100 within one frame is taken for a figure being put back at its
            // start, not for running.
            hasStartedOver |= std::abs(unit.GetObject().anchoredPosition.x - before[i]) > 100;
        }
    }
    EXPECT_THAT(figures(), SizeIs(3 * 3)) << "after 2.5 seconds";
    EXPECT_LE(farthest, 0) << "a figure never runs past its panel";
    EXPECT_TRUE(hasStartedOver);
    for (const auto& figure : figures()) {
        const auto& unit = *figure->Get<RunningBackUnitController>();
        // The sign of the speed is the direction, so only its size is compared. Each run is
        // symmetrical about the centre.
        EXPECT_EQ(std::abs(unit.speed), RunningBackController::SPEED);
        EXPECT_EQ(unit.startPosition.x, -unit.endPosition.x);
    }

    running.SkillEnd();
    Wait(2);
    EXPECT_THAT(figures(), IsEmpty()) << "no wave comes after the end";
    running.ApplySkill(0, 1, {}, 1, 1);
    // Time still runs at the double scale, which is enough for all six waves. Earlier figures
    // stay, so the total is 18.
    Wait(4);
    EXPECT_THAT(figures(), SizeIs(6 * 3));
}

TEST_F(OlderSkillTest, AFlipMirrorsThePhotoAfterItsWarningAndAnEarlyEndLeavesItAsItWas) {
    auto& flip = Cast<LRFlipController>();
    // The steps since the cast: nothing has changed at 0.7 seconds, input is blocked by 0.9, and
    // by 1.9 the photo is mirrored and the effect gone.
    Wait(0.7F);
    EXPECT_EQ(RightPhoto().localScale.x, 1);
    EXPECT_FALSE(match.manager->IsPhotoInputBlocked());
    Wait(0.2F);
    EXPECT_TRUE(match.manager->IsPhotoInputBlocked());
    Wait(1);
    EXPECT_EQ(RightPhoto().localScale.x, -1);
    EXPECT_THAT(match.Showing("lrFlipEffect"), IsEmpty());

    flip.SkillEnd();
    Wait(1.1F);
    EXPECT_EQ(RightPhoto().localScale.x, 1);

    flip.ApplySkill(0, 1, {}, 1, 1);
    Wait(0.5F);
    // Ends the skill at 0.5 seconds, before its flip. The wait after it is longer than a whole
    // flip takes, so one that was still scheduled would show.
    flip.SkillEnd();
    Wait(3);
    EXPECT_EQ(RightPhoto().localScale.x, 1) << "the flip that was still to come";
    EXPECT_THAT(match.Showing("lrFlipEffect"), IsEmpty());
}

TEST_F(OlderSkillTest, ATurnedImageTurnsBackAfterFiveSecondsOrWhenItsTurnerGoes) {
    Object& image = Object::Create("photo");
    // The turner is never handed the image. The tag is what links them, so it must be set before a
    // turner is made.
    image.tag = "image";
    auto& turner = Instantiate(Make<RotateImageHorizontal>());
    Frames();
    EXPECT_EQ(image.localEulerAngles.y, 180);
    turner.GetObject().Destroy();
    Frames();
    EXPECT_EQ(image.localEulerAngles.y, 0);

    Instantiate(Make<RotateImageVertical>());
    Frames();
    EXPECT_EQ(image.localEulerAngles.x, 180);
    Wait(5.1F);
    EXPECT_EQ(image.localEulerAngles.x, 0);
}

TEST_F(OlderSkillTest, PiesKeepTapsFromThePhotosUntilEachIsWipedOffAndMoreComeWithTheLevel) {
    auto& pies = Place<ThrowPieController>();
    // An end before the first cast must do no harm to the cast that follows.
    pies.SkillEnd();
    pies.ApplySkill(0, 1, {}, 1, 3);
    EXPECT_THAT(match.Showing("pie"), SizeIs(6));
    pies.SkillEnd();
    Wait(1);
    EXPECT_THAT(match.Showing("pieSplat"), IsEmpty()) << "no pie lands after the end";
    EXPECT_FALSE(match.manager->IsPhotoInputBlocked());

    pies.ApplySkill(0, 1, {}, 1, 1);
    for (const Vec2& place : pies.PiePositions()) {
        // The ranges include their lower bound but not their upper one.
        EXPECT_TRUE(place.x >= -360 && place.x < 350 && place.y >= -310 && place.y < 310);
    }
    Wait(0.6F);
    ASSERT_THAT(match.Showing("pieSplat"), SizeIs(4));
    EXPECT_THAT(match.Showing("pie"), IsEmpty());
    EXPECT_TRUE(match.manager->IsPhotoInputBlocked());
    std::vector<Vec2> centres;
    // The positions are copied first, since wiping takes the splats away one by one.
    for (const Object* pie : match.Showing("pieSplat")) centres.push_back(pie->CanvasPosition());
    Drag(centres[0] + Vec2(-200, 0), centres[0] + Vec2(200, 0), 12);
    EXPECT_TRUE(match.manager->IsPhotoInputBlocked()) << "one stroke wipes no pie off";
    for (const Vec2& centre : centres) {
        // Seven strokes, 45 apart, cover a band from 135 below each centre to 135 above it.
        for (int stroke = -3; stroke <= 3; ++stroke) {
            Drag(centre + Vec2(-200, stroke * 45), centre + Vec2(200, stroke * 45), 12);
        }
    }
    EXPECT_THAT(match.Showing("pieSplat"), IsEmpty());
    EXPECT_FALSE(match.manager->IsPhotoInputBlocked());
    EXPECT_EQ(RightPhoto().localScale, Vec3(1));
}

TEST_F(OlderSkillTest, MatchedPairsEndTheCardsWhileAWrongCardTurnsThemBackAndAMatchedOneIsDoneWith) {
    auto& matching = Cast<MatchingController>();
    Wait(0.6F);
    EXPECT_TRUE(match.manager->IsPhotoInputBlocked());
    const auto tap = [&](int pattern, int side) {
        int seen = 0;
        for (const auto& card : matching.cards) {
            // The count goes up only on cards of the wanted pattern, so side 0 is the first of a
            // pair in the list and side 1 the second.
            if (card.index == pattern && seen++ == side) robot.Tap(card.background->GetObject());
        }
    };
    tap(0, 0);
    tap(0, 0);
    EXPECT_EQ(matching.selectedCardIndex, -1) << "a second tap deselects";
    tap(0, 0);
    tap(0, 1);
    EXPECT_EQ(matching.matchedCount, 1);
    // Had this tap counted, card 0 would be selected and the next tap, on pattern 1, would be a
    // mismatch that leaves nothing selected.
    tap(0, 1);
    tap(1, 0);
    EXPECT_EQ(matching.selectedCardIndex, 1) << "the tap on a matched card did not count";
    tap(2, 1);
    EXPECT_EQ(matching.matchedCount, 0) << "a card of another pattern turns the board back";

    // The mismatch also undid the pair found earlier, so every pair has to be matched from the
    // start.
    for (int pattern = 0; pattern < MatchingController::PAIR_COUNT; ++pattern) {
        tap(pattern, 0);
        tap(pattern, 1);
    }
    EXPECT_THAT(matching.cards, IsEmpty());
    EXPECT_TRUE(match.manager->IsPhotoInputBlocked());
    // The cards go with the last match, but input stays blocked a little longer, until the board
    // has left.
    Wait(0.6F);
    EXPECT_FALSE(match.manager->IsPhotoInputBlocked());
    EXPECT_THAT(match.Showing("matchingBoard"), IsEmpty());
}

TEST_F(OlderSkillTest, NumberedCardsAreTurnedDownInTheirOrderAndAWrongOneStartsOver) {
    auto& ordering = Place<OrderingController>();
    ordering.ApplySkill(0, 1, {}, 1, 2);
    EXPECT_THAT(ordering.cards, SizeIs(6));
    ordering.SkillEnd();
    Wait(1);
    ordering.ApplySkill(0, 1, {}, 1, 1);
    ASSERT_THAT(ordering.cards, SizeIs(4));
    Wait(2.1F);
    EXPECT_TRUE(std::ranges::none_of(ordering.cards, &OrderingController::Card::flipped)) << "all face up";
    const auto tap = [&](int number) {
        // Numbers start at 1 and the list is in their order, so card 3 is at index 2.
        robot.Tap(*ordering.cards.at(number - 1).object);
        Wait(1.1F);
    };
    tap(1);
    // After 1 the next number is 2, so 3 is wrong: the count returns to 1 and the first card is
    // turned up again.
    tap(3);
    EXPECT_EQ(ordering.nextNumber, 1);
    EXPECT_FALSE(ordering.cards[0].flipped);
    tap(1);
    tap(1);
    EXPECT_EQ(ordering.nextNumber, 1) << "a card that is done counts as wrong";
    for (int number = 1; number <= 4; ++number) tap(number);
    EXPECT_THAT(ordering.cards, IsEmpty());
    EXPECT_FALSE(match.manager->IsPhotoInputBlocked());
    EXPECT_THAT(match.Showing("orderingBoard"), IsEmpty());
}

TEST_F(OlderSkillTest, ATapClearsEveryBlockOfItsColourAndAnEarlyEndBringsNone) {
    auto& blocks = Cast<ImageBlockController>();
    Wait(0.2F);
    blocks.SkillEnd();
    Wait(1);
    EXPECT_THAT(match.Showing("imageBlock"), IsEmpty());
    EXPECT_FALSE(match.manager->IsPhotoInputBlocked());

    blocks.ApplySkill(0, 1, {}, 1, 1);
    Wait(0.6F);
    ASSERT_THAT(match.Showing("imageBlock"), SizeIs(4));
    EXPECT_TRUE(match.manager->IsPhotoInputBlocked());
    // Four blocks in two colours must be gone after two taps, which fails if a tap removes only
    // the block it hits. The list is fetched anew each round because a tap takes others with it.
    for (int colour = 0; colour < 2; ++colour) {
        const auto shown = match.Showing("imageBlock");
        ASSERT_FALSE(shown.empty());
        robot.Tap(*shown[0]);
    }
    EXPECT_THAT(match.Showing("imageBlock"), IsEmpty());
    EXPECT_TRUE(match.manager->IsPhotoInputBlocked());
    Wait(0.6F);
    EXPECT_FALSE(match.manager->IsPhotoInputBlocked());
}

}  // namespace
}  // namespace glintrove
