/*
 * Plays four small puzzle panels as a player would, with a robot that taps and drags at places on
 * the canvas. The tests assume no fixed layout: they read directions, tags, pictures and colours
 * from the panel and work out the right move from them. Three of the panels destroy themselves
 * when solved, so their references and the widgets inside must not be used after the last move.
 */
#include "skills/older/block_events.h"

#include <gmock/gmock.h>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "support/engine_test.h"
#include "ui/kit/theme.h"

namespace glintrove {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class BlockEventTest : public EngineTest {
protected:
    template <class Panel>
    Panel& Open() {
        // Frames run before the panel is handed out, so a test sees it after its first updates and
        // not half set up.
        Panel& panel = Instantiate(Compose<Panel>());
        Frames();
        return panel;
    }

    static std::vector<Object*> Shown(std::string_view name) { return Robot::FindByName(name); }
    static Vec2 Centre(const Object& object) { return object.CanvasBounds().Centre(); }
};

TEST_F(BlockEventTest, ArrowsGoOutInTheirTurnAndDirectionAndTheLastTakesThePanel) {
    auto& panel = Open<ArrowBlockEvent>();
    EXPECT_LE(panel.destroyCount, ArrowBlockEvent::MOST_HIDDEN + 1);
    // The number of arrows taken out may vary, but those left and those removed have to add up to
    // the full count.
    EXPECT_EQ(panel.arrowCount + panel.destroyCount, ArrowBlockEvent::ARROW_COUNT);
    std::vector<ArrowDragEvent*> arrows;
    for (Object* shown : Shown("ArrowBlockEvent/arrow")) arrows.push_back(shown->Get<ArrowDragEvent>());
    ASSERT_THAT(arrows, SizeIs(panel.arrowCount));
    // Ids count from 1 in the order found, so walking through the list below is also the order in
    // which the arrows may go.
    for (size_t i = 0; i < arrows.size(); ++i) EXPECT_EQ(arrows[i]->id, static_cast<int>(i) + 1);

    const auto way = [](const ArrowDragEvent& arrow) {
        // Down has no test of its own: it is what remains when the other three flags are false. Up
        // is positive y.
        return arrow.toRight ? Vec2(1, 0) : arrow.toLeft ? Vec2(-1, 0) : arrow.toUp ? Vec2(0, 1) : Vec2(0, -1);
    };
    // A panel with a single arrow has no second one to try out of turn.
    if (arrows.size() > 1) {
        const Vec2 second = Centre(arrows[1]->GetObject());
        robot.Drag(second, second + way(*arrows[1]) * 300.0F, 0.3F);
        EXPECT_EQ(panel.currentId, 1) << "the second may not go first";
        EXPECT_EQ(arrows[1]->GetObject().anchoredPosition, arrows[1]->startPos);
        const Vec2 first = Centre(arrows[0]->GetObject());
        robot.Drag(first, first - way(*arrows[0]) * 300.0F, 0.3F);
        EXPECT_EQ(panel.currentId, 1) << "nor against its direction";
    }
    // An arrow is not touched again after its own drag, which matters because the last drag takes
    // the panel and its arrows away.
    for (ArrowDragEvent* arrow : arrows) {
        const Vec2 from = Centre(arrow->GetObject());
        robot.Drag(from, from + way(*arrow) * 300.0F, 0.3F);
    }
    Frames(2);
    EXPECT_THAT(Shown("ArrowBlockEvent"), IsEmpty());
}

TEST_F(BlockEventTest, ATapOnAColourHidesItAndShowsTheOther) {
    auto& panel = Open<BlocksEvent>();
    EXPECT_LE(panel.blackCount, BlocksEvent::MOST_OF_A_COLOUR);
    EXPECT_LE(panel.whiteCount, BlocksEvent::MOST_OF_A_COLOUR);
    const auto ofTag = [&](const char* tag) {
        return std::ranges::count_if(panel.buttonGp, [&](const Ref<Button>& b) { return b->GetObject().tag == tag; });
    };
    // Stops the test if there is no black block, since the search below would then return the end,
    // which must not be dereferenced.
    ASSERT_GT(ofTag("blackBlock"), 0);
    const auto black =
        std::ranges::find_if(panel.buttonGp, [](const Ref<Button>& b) { return b->GetObject().tag == "blackBlock"; });
    robot.Tap(Centre((*black)->GetObject()));
    for (const Ref<Button>& button : panel.buttonGp) {
        // The state now follows from the tag alone, so one tap has switched the whole group and
        // not just the block under it.
        EXPECT_EQ(button->IsActive(), button->GetObject().tag == "whiteBlock");
    }
}

TEST_F(BlockEventTest, PicturesTurnUntilEveryRowPairsUpAndTheNewestPanelAlone) {
    // The reference is not kept, because opening the second panel removes this one.
    Open<InstructionBlock>();
    auto& panel = Open<InstructionBlock>();
    EXPECT_THAT(Shown("InstructionBlock"), SizeIs(1)) << "the newest takes the place of the other";
    for (size_t row = 0; row < 3; ++row) {
        // Row n pairs the items 2n and 2n + 1, so row 2 compares items 4 and 5.
        ASSERT_FALSE(panel.RowItem[row * 2]->sprite == panel.RowItem[row * 2 + 1]->sprite) << "no pair starts alike";
    }
    // The panel goes as soon as the last row pairs up.
    const Ref<InstructionBlock> alive = &panel;
    for (size_t row = 0; row < 3; ++row) {
        // alive is tested before rowSame, because the tap that pairs the last row also destroys
        // the panel. The limit of three taps keeps a row that does not match from looping for
        // ever.
        for (int tap = 0; tap < 3 && alive && !alive->rowSame[row]; ++tap) {
            robot.Tap(Centre(alive->RowItem[row * 2 + 1]->GetObject()));
        }
        // The last row is left out, as its panel is already gone.
        if (row < 2) {
            ASSERT_TRUE(alive);
            EXPECT_TRUE(alive->rowSame[row]);
            EXPECT_EQ(alive->rows[row]->color, Theme::LEAF);
        }
    }
    Frames(2);
    EXPECT_FALSE(alive);
    EXPECT_THAT(Shown("InstructionBlock"), IsEmpty());
}

TEST_F(BlockEventTest, TheKeyOfTheLocksColourOpensItAndTheOtherBlinks) {
    auto& panel = Open<UnlockBlock>();
    const Image& first = *panel.theKeys[0];
    const Image& second = *panel.theKeys[1];
    EXPECT_FALSE(first.color == second.color);
    // The colours differ and one of them is the lock's, so exactly one key is right.
    ASSERT_TRUE(first.color == panel.lockColor || second.color == panel.lockColor);
    const Image& right = first.color == panel.lockColor ? first : second;
    // Compares addresses, not pictures: right refers to one of the two keys, and wrong has to be
    // the other.
    const Image& wrong = &right == &first ? second : first;
    const Vec2 lock = Centre(panel.theLock->GetObject());

    robot.Drag(Centre(wrong.GetObject()), lock, 0.3F);
    Frames();
    EXPECT_TRUE(wrong.GetObject().Child(0).IsActive()) << "the message blinks";
    // The message must have gone out again by itself after 0.6 seconds, with the lock still
    // closed.
    robot.Step(0.6F);
    EXPECT_FALSE(wrong.GetObject().Child(0).IsActive());
    EXPECT_FALSE(panel.colorMatch);

    robot.Drag(Centre(right.GetObject()), lock, 0.3F);
    // Gives the panel time to go; from here on neither the keys nor the lock may be used.
    Frames(2);
    EXPECT_THAT(Shown("UnlockBlock"), IsEmpty());
}

}  // namespace
}  // namespace glintrove
