/*
 * Builds the two kinds of row in the map's list: a tappable card for a stage and a header for the
 * map. Both only place and bind their parts; `Refresh` and `Show` fill them later. Marks that
 * exclude each other are all built here and then switched on or off.
 */
#include "screens/friends/player_portrait.h"
#include "screens/stages/stage_node.h"
#include "screens/stages/stage_picture.h"
#include "screens/stages/stage_rules.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

// Shared by both rows so that their edges line up in the list.
constexpr float ROW_WIDTH = 780;

}  // namespace

Node StageNode::View(StageNode& cell) {
    // Called once for each star, from left to right, so the order of `stars` matches the order of
    // the lit flags.
    const auto star = [&cell](int) { return Icon("kit/star", 58).Bind(cell.stars); };
    const auto picture = StageImage(cell.missionImage).Set(&Image::cornerRadius, 18).Fill(3);
    // Children are listed from back to front. The cleared background therefore comes first, or it
    // would tint the picture and texts. The play disc and both padlocks share the right end, which
    // works because a refresh shows just one of them. The star row ends at 246 + 3 * 58 + 2 * 6 =
    // 432, clear of the text at 446.
    return Tappable(Card().Size(ROW_WIDTH, 172))
        .Bind(cell.button)
        .OnTap(cell, &StageNode::OnItemTapped)
        .Add(Plate(Theme::SUN.WithA(0.4F)).Fill({8, 14, 8, 6}).Bind(FIELD(cell.ClearedBG)),
             Group(picture, Frame(Theme::INK)).Size(200, 132).Anchor(LEFT).At(20, 4),
             Flush(LEFT, Heading().Size(380, 60)).Anchor(TOP_LEFT).At(248, -20).Bind(FIELD(cell.stageText)),
             Row(6, Repeat(STARS_PER_STAGE, star)).Anchor(BOTTOM_LEFT).At(246, 28).Bind(FIELD(cell.missionStars)),
             Outlined("stage_cleared", 36, Theme::SUN)
                 .Size(190, 50)
                 .Anchor(BOTTOM_LEFT)
                 .At(446, 30)
                 .Bind(FIELD(cell.clearText)),
             Compose<PlayerPortrait>().Size(104).Anchor(RIGHT).At(-130, 22).Bind(cell.socialFriendIcon),
             Disc(Theme::LEAF, 84)
                 .Anchor(RIGHT)
                 .At(-32, 4)
                 .Bind(FIELD(cell.playMark))
                 .Add(Icon("kit/play", 42).At(3, 0)),
             Icon("icons/padlock", 84).Anchor(RIGHT).At(-32, 4).Bind(FIELD(cell.lockObj)),
             Icon("icons/padlock", 84)
                 .Anchor(RIGHT)
                 .At(-32, -10)
                 .Bind(FIELD(cell.bossLockObj))
                 .Add(Icon("icons/crown", 60).At(0, 52)));
}

Node MapListHeader::View(MapListHeader& header) {
    // The number has a label of its own beside the translated title, so `Show` can replace it
    // without touching the title.
    return Group(Icon({}, 116).Anchor(LEFT).At(16, 0).Bind(header.badge),
                 Flush(LEFT, Row(16, Title("stage_map_number"), Title().Bind(FIELD(header.numberText))))
                     .Anchor(LEFT)
                     .At(148, 0),
                 Flush(RIGHT, Outlined({}, Theme::BODY_SIZE, Theme::SUN).Size(280, 60))
                     .Anchor(RIGHT)
                     .At(-20, 0)
                     .Bind(FIELD(header.nameText)))
        .Size(ROW_WIDTH, 120);
}

}  // namespace glintrove
