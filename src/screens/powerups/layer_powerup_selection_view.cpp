/*
 * Lays out the selection screen and binds its parts to the layer's fields. The two steps are
 * separate groups, each with its own table, and the layer shows one of them at a time. The
 * description, play button and notice lie outside both and so serve either step. The notice is
 * driven by an animator that the layer triggers when a pick is locked.
 */
#include "engine/animation/animator.h"
#include "screens/powerups/layer_powerup_selection.h"
#include "screens/powerups/spending_pill.h"
#include "ui/kit/kit.h"
#include "ui/tableview/table_views.h"

namespace glintrove {
namespace {

using Layer = LayerPowerupSelection;

/// A heading over a strip of cards.
Node Step(const char* heading, NodeOf<HorizontalTableView> cards) {
    // The group fills its parent, so what is added to a step later is placed relative to the whole
    // area and not to the strip of cards.
    return Popping(Group(Outlined(heading, 54).Size(1500, 80).At(0, 400), cards.Size(1860, 380).At(0, 160)).Fill());
}

Node ActiveSlots(Layer& layer) {
    const auto slot = [&layer](int) {
        // Each call binds one more icon to selectedSlotIcons, which puts them in slot order. The
        // icon is a direct child of the slot picture, and the layer relies on that when it finds a
        // slot through the icon's parent.
        return Picture("slots/empty").Size(160).Add(Icon({}, 112).At(0, 5).Bind(layer.selectedSlotIcons));
    };
    const std::vector<Node> slots = Repeat(Layer::SLOT_COUNT, slot);
    // Both locks begin in the last slot. The buy button stays there, while the layer moves the
    // padlock to the second slot when that one is missing too.
    slots.back().Add(IconButton(Tone::Grey, "icons/padlock", 160)
                         .OnTap(layer, &Layer::OnChannelLockTap)
                         .Bind(FIELD(layer.lockedByChannelDisplay)),
                     RaisedButton(Tone::Gold, Column(0, Icon("kit/plus", 52), Icon("icons/coin", 56)))
                         .Size(160)
                         .OnTap(layer, &Layer::OnBuySlotTap)
                         .Bind(FIELD(layer.lockedByPurchaseDisplay)));
    return Plate(Theme::NIGHT.WithA(0.5F), 40).Size(580, 200).At(-610, -345).Add(Row(24, slots));
}

Node Notice(Layer& layer) {
    // The notice fades in within 0.2 seconds while it rises from -400 to -345, stays until 2
    // seconds and is gone at 2.4. As the clip ends at zero alpha, nobody has to hide the notice
    // afterwards.
    const auto slide = AnimationClip()
                           .Alpha({}, {{0, 0}, {0.2F, 1}, {2, 1}, {2.4F, 0}})
                           .Y({}, {{0, -400}, {0.3F, -345, Ease::OutBack}});
    // The trigger name must match the one that Choose sets on noticeAnimator.
    return Plate(Theme::ROSE, 50)
        .Size(660, 100)
        .At(40, -345)
        .Add(Outlined({}, Theme::BODY_SIZE).Fill({30, 10}).Bind(FIELD(layer.noticeText)))
        .With<Animator>(AnimatorStates{{.name = "Hidden", .clip = AnimationClip().Alpha({}, {{0, 0}})},
                                       {.name = "SlideIn", .clip = slide, .trigger = "SlideIn"}})
        .Bind(layer.noticeAnimator);
}

}  // namespace

Node LayerPowerupSelection::View(LayerPowerupSelection& layer) {
    // The slots are added to the active step itself, so they appear and vanish with
    // activeSelection and need no switching of their own.
    const Node content =
        Group(Step("powerup_choose_buffs", HorizontalTable(22, 20).Bind(FIELD(layer.tableViewBuff)))
                  .Bind(FIELD(layer.passiveSelection)),
              Step("powerup_choose_actives", HorizontalTable(22, 20).Bind(FIELD(layer.tableViewActive)))
                  .Add(ActiveSlots(layer).Named("activeSlots"))
                  .Bind(FIELD(layer.activeSelection)),
              Plate(Theme::NIGHT.WithA(0.6F), 40)
                  .Size(1500, 150)
                  .At(0, -130)
                  .Add(Paragraph({}, 1400).Height(120).Tint(WHITE).Bind(FIELD(layer.descText))),
              TextButton(Tone::Green, Icon("kit/play", 56), Title().Bind(layer.playButtonText))
                  .Size(480, 150)
                  .At(660, -345)
                  .Bind(FIELD(layer.playButton))
                  .OnTap(layer, &Layer::OnPlayTap),
              Notice(layer));
    // The pills show what the picks leave to spend, and their plus buttons leave for the matching
    // shop page. The cross closes the screen from either step, unlike the back button, which
    // returns from the active step to the buffs first.
    const Node header = Row(36, SpendingPill("icons/coin", layer.coinCount, {&layer, &Layer::OnAddCoinTap}),
                            SpendingPill("icons/gem", layer.gemCount, {&layer, &Layer::OnAddGemTap}),
                            IconButton(Tone::Rose, "kit/cross")
                                .Tagged(CANCEL_TAG)
                                .Bind(FIELD(layer.closeButton))
                                .OnTap(layer, &Layer::Close));
    return Page(Title("powerup_title"), BackButton().Named("backButton").OnTap(layer, &Layer::OnBackTap), content)
        .Add(header.Anchor(TOP_RIGHT).Height(Theme::HEADER_HEIGHT).At(-28, 0),
             Blocker().Bind(FIELD(layer.raycastBlocker)));
}

}  // namespace glintrove
