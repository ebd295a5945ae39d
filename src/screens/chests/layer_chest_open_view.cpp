/*
 * Lays out the chest opening and works out where its prizes come to rest. View binds the objects
 * that the layer switches and animates, PrizeView builds each prize, and EndPosition places those
 * that stay. The machines are built in enum order because the layer finds them by index.
 */
#include "engine/animation/particle_system.h"
#include "screens/chests/chest_figures.h"
#include "screens/chests/layer_chest_open.h"
#include "screens/rewards/sparkle_burst.h"
#include "screens/status_header.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

// Has to match the number of CHEST_TYPE values: a type without a machine would index past the end
// of chestDisplays.
constexpr int CHEST_KINDS = 6;
// Shared by the capsule, its sparkles and the starting point of the prizes, so that they stay
// together when it is moved.
constexpr Vec2 CAPSULE{0, -300};

}  // namespace

Vec2 LayerChestOpen::EndPosition(size_t index, size_t count) {
    // Left and right of the chest by turns, two rows deep, and then further out.
    const float side = index % 2 == 0 ? -1 : 1;
    // Four prizes fill a column pair, one above and one below on each side, before the next pair
    // begins 290 further out.
    const size_t column = index / 4;
    // One or two prizes sit level at 20, beside the chest. From three on, pairs alternate between
    // 200 and -160: index 5 of 8 is on the right, in column 1 and the upper row, at (730, 200).
    const float y = count <= 2 ? 20 : index / 2 % 2 == 0 ? 200 : -160;
    return {side * (440 + 290 * static_cast<float>(column)), y};
}

Node LayerChestOpen::PrizeView(Node picture, const std::string& name, int64_t amount) {
    // Hidden until Present switches it on, since all prizes are created before the first one is
    // shown. Coins and gems come with an empty name and show only their amount.
    return Group(Glow(Theme::NIGHT, 520), Glow(Theme::NIGHT, 460), Rays(Theme::SUN.WithA(0.8F), 340), picture,
                 Outlined(Verbatim(name), 34).Width(270).At(0, 128),
                 Outlined(Verbatim(fmt::format("+{}", amount)), 60, Theme::SUN).At(0, -122))
        .Named("prize")
        .Hidden();
}

Node LayerChestOpen::View(LayerChestOpen& layer) {
    // The background comes first and the prizes after the chests and the capsule. The explosion
    // hangs under the holding point, so it bursts where a prize is held up and not at the capsule.
    return Blocker().Add(
        Picture("chests/stage").Fill(), Rays(Theme::SUN.WithA(0.3F), 1500).At(0, 60),
        Repeat(CHEST_KINDS,
               [&](int kind) {
                   return ChestMachine(static_cast<CHEST_TYPE>(kind))
                       .At(0, -250)
                       .Scale(1.2F)
                       .Bind(FIELD(layer.chestDisplays));
               }),
        Group(CapsuleBottom().Bind(FIELD(layer.ballBottomSkeleton)), CapsuleTop().Bind(FIELD(layer.ballTopSkeleton)))
            .At(CAPSULE.x, CAPSULE.y)
            .Bind(FIELD(layer.ballDisplay)),
        SparkleBurst().At(CAPSULE.x, CAPSULE.y).Bind(FIELD(layer.ballAppearEffect)),
        Group().At(CAPSULE.x, CAPSULE.y).Bind(FIELD(layer.contentStartingTransform)),
        Group(SparkleBurst().Scale(1.5F).Bind(FIELD(layer.ballExplodeEffect)))
            .At(0, 90)
            .Bind(FIELD(layer.contentHoldingTransform)),
        Row(40, BalancePill("icons/coin", Text({}, 42, WHITE).Bind(FIELD(layer.topBarCoinCount))),
            BalancePill("icons/gem", Text({}, 42, WHITE).Bind(FIELD(layer.topBarCreditCount))))
            .Anchor(TOP_RIGHT)
            .At(-40, 0)
            .Height(Theme::HEADER_HEIGHT),
        Group().Bind(FIELD(layer.contents)),
        TextButton(Tone::Cream, "icons/skip", "skip")
            .Size(260, 100)
            .Anchor(BOTTOM_RIGHT)
            .At(-40, 36)
            .OnTap(layer, &LayerChestOpen::OnSkipTap)
            .Bind(FIELD(layer.skipButton)),
        Popping(PrimaryButton("collect"))
            .Anchors(BOTTOM, BOTTOM)
            .At(0, 90)
            .OnTap(layer, &LayerChestOpen::Close)
            .Bind(FIELD(layer.closeButton)));
}

}  // namespace glintrove
