/*
 * Plays versus matches with power-ups and checks their effects on both screens. Meet seats a
 * master and a guest with their loadouts; a test then casts on one game, waits for the effect on
 * the other, and has ExpectAgreement compare the two after a find or a wrong tap. Later steps
 * build on earlier ones, since scores, found pieces and remaining uses carry over between turns.
 * The last two tests need one game, against the computer or alone in a stage.
 */
#include "journeys/versus_journey.h"
#include "skills/powerup_ids.h"

namespace glintrove {
namespace {

using namespace PowerupId;
using Powerups = VersusJourney;

std::string Marker(const std::string& id) {
    return id + "Marker";
}

/// Presses the button until it has cooled down and answers.
void Cast(DrivenGame& game, const std::string& id) {
    // A tap while the button cools down changes nothing, so a falling count is the sign that the
    // cast went through. The loop stops at the first change and thus does not cast twice. Its 60
    // attempts step 12 seconds in all.
    const std::string count = id + "Button/countText";
    const std::string before = game.TextOf(count);
    for (int attempt = 0; attempt < 60 && game.TextOf(count) == before; ++attempt) {
        game.Tap(id + "Button");
        game.Step(0.2F);
    }
    // Leaves only this helper when it fails; the calling test goes on.
    ASSERT_EQ(std::stoi(game.TextOf(count)), std::stoi(before) - 1);
}

void RubOffPaint(DrivenGame& game) {
    game.WaitFor("blot");
    const Rect blot = game.Find("blot").rect;
    // Seven level strokes at the middles of seven equal bands, from 0.07 to 0.93 of the height,
    // each running across nearly the full width. Fewer could leave paint between them.
    constexpr int STROKES = 7;
    for (int stroke = 0; stroke < STROKES; ++stroke) {
        const float height = (static_cast<float>(stroke) + 0.5F) / STROKES;
        game.Drag(blot.At({0.02F, height}), blot.At({0.98F, height}), 0.25F);
        if (stroke == 2) game.Shot("rubbing");
    }
}

/// The fitting key is laid out last.
void OpenLock(DrivenGame& game) {
    game.WaitFor("key");
    game.Step(0.4F);
    game.Drag(game.FindAll("key").back().rect.Centre(), game.Find("lockArea").rect.Centre());
}

/// The piece farthest from the middle line, so that a flip moves it.
SeenNode OffCentrePiece(DrivenGame& game) {
    // At least one piece must be unfound, as the maximum of an empty list is undefined.
    const float middle = game.Find("Left Photo").rect.Centre().y;
    return std::ranges::max(UnfoundPieces(game), {},
                            [&](const SeenNode& piece) { return std::abs(piece.rect.Centre().y - middle); });
}

TEST_F(Powerups, EachDebuffLandsOnTheOtherGameAndIsBeatenOrRunsOut) {
    Meet({.buffs = {ABSORB}, .actives = {FLIP, PAINT}}, {.actives = {CARS, LOCK}});
    master->WaitFor(Marker(ABSORB));

    Cast(*master, FLIP);
    guest->WaitFor("flipEffect");
    guest->WaitUntilGone("flipEffect");
    const SeenNode piece = OffCentrePiece(*guest);
    const Vec2 fromMiddle = piece.rect.Centre() - guest->Find("Left Photo").rect.Centre();
    // The right photo is the flipped one, so the piece's offset from the middle is mirrored in
    // height: (30, 80) on the left copy becomes (30, -80) here. An unmirrored tap would miss,
    // which is why the piece must lie away from the middle line.
    guest->TapAt(guest->Find("Right Photo").rect.Centre() + fromMiddle * Vec2(1, -1));
    ExpectAgreement();
    guest->Shot("flipped");
    EXPECT_THAT(FoundPieces(*guest), testing::ElementsAre(testing::Pair(piece.name, 0)));
    // The master has found nothing yet, so the 20 points above the starting 100 come from the
    // guest's find.
    EXPECT_EQ(Scores(*master)[0], 100 + 20) << "the find is absorbed";

    AwaitNextTurn(*guest);
    Cast(*master, PAINT);
    RubOffPaint(*guest);
    EXPECT_FALSE(guest->Shows("blot"));
    FindPiece(*guest);
    ExpectAgreement();

    AwaitNextTurn(*guest);
    Cast(*guest, CARS);
    master->WaitFor("car");
    guest->WaitFor(Marker(CARS));
    master->Shot("cars");
    // Cast while the cars are on, so the master has two debuffs at once: the lock is opened by
    // hand and the cars end by themselves.
    Cast(*guest, LOCK);
    OpenLock(*master);
    master->WaitFor("correctKeyEffect", 1);
    master->Shot("unlocked");
    master->WaitUntilGone("doorParent");
    EXPECT_FALSE(master->Shows("car"));
    FindPiece(*master);
    ExpectAgreement();
}

TEST_F(Powerups, AGuardStopsADebuffAndAReflectionLandsOnTheCaster) {
    Meet({.actives = {GUARD, REFLECTION}}, {.actives = {PAINT, LOCK}});
    Cast(*master, GUARD);
    Cast(*guest, LOCK);
    master->WaitFor("guardHitEffect");
    master->Shot("guarded");
    // Time for the used guard to disappear, so that the two checks see the settled state.
    master->Step(2);
    EXPECT_FALSE(master->Shows(Marker(GUARD))) << "broken";
    EXPECT_FALSE(guest->Shows(Marker(LOCK))) << "guarded against";
    master->WaitUntilGone("doorParent", 3);
    FindPiece(*master);

    AwaitNextTurn(*master);
    Cast(*master, REFLECTION);
    Cast(*guest, PAINT);
    master->WaitFor("reflectionHitEffect");
    master->Shot("reflected");
    guest->WaitFor("blot");
    EXPECT_FALSE(master->Shows("paint"));
    master->Step(2);
    EXPECT_FALSE(master->Shows(Marker(REFLECTION)));
    // Exactly one marker: the paint came back to its caster and left none for the master.
    EXPECT_THAT(guest->FindAll(Marker(PAINT)), testing::SizeIs(1)) << "only on the guest itself";
    // A bare tap, because FindPiece waits for a mark that must not appear under the paint.
    guest->TapAt(UnfoundPieces(*guest).at(0).rect.Centre());
    ExpectAgreement();
    EXPECT_THAT(FoundPieces(*guest), testing::IsEmpty()) << "paint keeps taps from the photos";
    // Not rubbed off this time, so this also shows that paint runs out.
    guest->WaitUntilGone("blot");
    FindPiece(*guest);
    ExpectAgreement();
}

TEST_F(Powerups, APlayerWhoComesBackIsStillMarkedAndKeepsTheUsesLeft) {
    Meet({.buffs = {ABSORB, INCREASE_COOLDOWN}}, {.buffs = {WRONG_TAP_REDUCTION}, .actives = {GUARD}});
    Cast(*guest, GUARD);
    // Pausing drops the guest out of the match. The scene has to go before it is awaited again, or
    // the old one would satisfy the wait.
    guest->Pause();
    guest->Resume();
    guest->WaitUntilGone("GameManager");
    guest->WaitFor("GameManager");
    guest->WaitUntilGone("sceneLoadScreen");
    guest->Shot("back");
    EXPECT_EQ(guest->TextOf("PupB007Button/countText"), "1");

    AwaitNextTurn(*guest);
    TapWrong(*guest);
    ExpectAgreement();
    // A wrong tap costs 25 here, leaving 75. The next find then lifts the master to 120, so the
    // absorbing mark on the guest has survived the return too.
    EXPECT_EQ(Scores(*guest)[0], 100 - 25);
    FindPiece(*guest);
    ExpectAgreement();
    EXPECT_EQ(Scores(*master)[0], 100 + 20);
    Cast(*guest, GUARD);
    EXPECT_TRUE(guest->Shows("cooldownIncreasedEffect"));
}

TEST_F(Powerups, AMarkedComputerThrowsDebuffsAndAHintEndsWithItsPieceOrItsTurn) {
    const auto game = LaunchToLobby();
    SearchOpponent(*game, {.buffs = {ABSORB, INCREASE_COOLDOWN}, .actives = {HINT}});
    AwaitFirstTurn(*game);
    Cast(*game, HINT);
    game->Step(0.5F);
    game->Shot("hint");
    const std::vector<SeenNode> rings = game->FindAll("hint");
    ASSERT_EQ(rings.size(), 2U);
    game->TapAt(rings[1].rect.Centre());
    game->WaitUntilGone("hint", 1);
    // Contains rather than an exact list, as the computer may have found pieces of its own.
    EXPECT_THAT(FoundPieces(*game), testing::Contains(testing::Pair(testing::_, 0)));

    // This hint is left unused, so that the end of the turn has to remove it.
    Cast(*game, HINT);
    game->WaitFor("turnBanner");
    EXPECT_FALSE(game->Shows("hint"));
    game->WaitFor("ReceiveSkillPopupController", 60);
    game->Step(1);
    game->Shot("received");
    EXPECT_TRUE(game->Shows(Marker(ABSORB))) << "the computer stays marked";
    EXPECT_TRUE(game->Shows(Marker(INCREASE_COOLDOWN)));
}

// In a stage the power-up is tapped in the stage's own layer, without the selection that comes
// before a versus match.
TEST_F(Powerups, AStageHasOneButton) {
    const auto game = LaunchToLobby();
    game->Tap("soloButton");
    game->Tap("stage_10_level_1");
    game->Tap(HINT);
    game->Tap("LayerStageInfo/playButton");
    AwaitFirstTurn(*game);
    Cast(*game, HINT);
    game->WaitFor("hint");
    game->Step(0.5F);
    game->Shot("stage");
    EXPECT_FALSE(game->Shows("PowerupButton"));
}

}  // namespace
}  // namespace glintrove
