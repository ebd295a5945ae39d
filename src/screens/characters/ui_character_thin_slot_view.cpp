/*
 * Builds the folding card: a portrait and shard bar that stay in view, and a button panel at the
 * bottom that shows when the card is unfolded. The layout depends on FOLD, which is both the
 * panel's height and the amount by which UICharacterThinSlot shortens the card.
 */
#include "screens/characters/ui_character_thin_slot.h"
#include "screens/shard_bar.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

using Slot = UICharacterThinSlot;

constexpr float BUTTON_WIDTH = 216, BUTTON_HEIGHT = 92;

// The lock's shade is listed before the title bar, so it darkens the picture but not the name.
Node Portrait(Slot& slot) {
    return Plate(WHITE, 24).Anchor(TOP).At(0, -10).Size(228, 470).Bind(slot.bg).Add(
        Glow(WHITE.WithA(0.8F), 228).At(0, -10), Group().Size(224, 270).At(0, -20).Bind(slot.bannerContainer),
        Plate(Theme::NIGHT.WithA(0.55F), 24)
            .Fill()
            .Bind(FIELD(slot.lockedMask))
            .Add(Icon("icons/padlock", 110).At(0, -20)),
        Plate(WHITE, 24)
            .Anchor(TOP)
            .Size(228, 84)
            .Bind(slot.titleBar)
            .Add(Outlined({}, 36).Set(&Label::wraps, true).Fill({10, 6}).Bind(FIELD(slot.nameText))),
        Icon("kit/star", 88)
            .Anchor(BOTTOM_LEFT)
            .At(6, 6)
            .Bind(slot.levelStar)
            .Add(Outlined({}, 38).At(0, -4).Bind(FIELD(slot.levelText))),
        Disc(WHITE, 72)
            .Anchor(BOTTOM_RIGHT)
            .At(-10, 12)
            .Bind(FIELD(slot.selectedTick))
            .Add(Disc(Theme::LEAF, 64), Icon("kit/tick", 42)));
}

// ShowProgress shows either info or upgrade, so at most two buttons stand here: 92 + 4 + 92 = 188,
// within the 196 of FOLD. The CanvasGroup lets one alpha fade them all.
Node Buttons(Slot& slot) {
    return Column(4,
                  TextButton(Tone::Blue, "icons/magnifier", "character_info")
                      .Size(BUTTON_WIDTH, BUTTON_HEIGHT)
                      .Bind(FIELD(slot.infoButton))
                      .OnTap(slot, &Slot::OnInfoTap),
                  TextButton(Tone::Gold, Icon("icons/coin", 56), Outlined().Bind(FIELD(slot.upgradeCostText)))
                      .Size(BUTTON_WIDTH, BUTTON_HEIGHT)
                      .Bind(FIELD(slot.upgradeButton))
                      .OnTap(slot, &Slot::OnUpgradeTap),
                  PrimaryButton("character_use")
                      .Size(BUTTON_WIDTH, BUTTON_HEIGHT)
                      .Bind(FIELD(slot.useButton))
                      .OnTap(slot, &Slot::OnItemTapped))
        .Anchor(BOTTOM)
        .At(0, 18)
        .Height(Slot::FOLD)
        .With<CanvasGroup>()
        .Bind(FIELD(slot.buttonPanel));
}

}  // namespace

Node UICharacterThinSlot::View(Slot& slot) {
    // The outer group keeps its 776 whether the card is folded or not, so neighbours don't shift.
    // The card hangs from the top and shrinks from below, to 776 - 196 = 580 when folded.
    return Group(Card()
                     .Anchor(TOP)
                     .FillWidth()
                     .FillHeight()
                     .Bind(slot.container)
                     .Add(TapArea().Tagged(CONFIRM_TAG).Bind(FIELD(slot.cardButton)).OnTap(slot, &Slot::OnSelect),
                          Portrait(slot), Compose<ShardBar>().Anchor(TOP).At(6, -500).Bind(slot.shardBar),
                          Buttons(slot)))
        .Size(248, 776);
}

}  // namespace glintrove
