/*
 * Lays out the map screen: a framed picture with the channel controls under it on the left, and
 * the table of stages on the right. A layer of glow and sparkles is slipped in behind them once
 * the page exists. The parts that change are bound to the layer's fields, and taps call its
 * methods, so nothing here reads stage data.
 */
#include "screens/stages/layer_stage.h"
#include "screens/stages/stage_picture.h"
#include "ui/kit/kit.h"
#include "ui/tableview/table_views.h"

namespace glintrove {
namespace {

Node Television(LayerStage& layer) {
    // The picture roams around (-205, 0) of its parent, whose scale turns that into a gentle sway.
    constexpr float SWAY = 0.25F;
    // Dividing by the scale cancels it: 3400 x 2760 at 0.25 comes out as 850 x 690. That is larger
    // than the 792 x 576 plate, so the swaying picture has some margin before an edge shows. The
    // group's offset of 205 * 0.25 = 51.25 makes up for the picture's own -205.
    const auto picture = StageImage(layer.missionImage, true).Size(850 / SWAY, 690 / SWAY);
    return Raised(Tone::Cream)
        .Size(860, 660)
        .Add(Plate(Theme::INK)
                 .Size(792, 576)
                 .At(0, 8)
                 .Add(Make<Mask>().Fill(12).Add(Group(picture).Scale(SWAY).At(205 * SWAY, 0))));
}

Node Controls(LayerStage& layer) {
    const auto arrow = [&layer](const char* icon, int step) {
        // The step is captured by value because the tap comes long after `arrow` has returned.
        return IconButton(Tone::Blue, icon, 132).OnTap(layer, [&layer, step] { layer.OnShowOtherChannel(step); });
    };
    // The glow is the button's sibling and comes first, so it lies behind it. The fixed size of
    // the group keeps the 640 wide glow from pushing the arrows apart.
    return Row(40, arrow("kit/arrow_left", -1).Bind(FIELD(layer.previousChannelBtn)),
               Group(Pulsing(Glow(Theme::SUN, 300).Size(640, 300), 0.12F).Bind(FIELD(layer.extraIndicator)),
                     TextButton(Tone::Rose, Icon("icons/flame", 76), Outlined().Bind(layer.extraText))
                         .Size(440, 132)
                         .Bind(FIELD(layer.extraBtn))
                         .OnTap(layer, &LayerStage::OnChangeLevel))
                   .Size(440, 132),
               arrow("kit/arrow_right", 1).Bind(FIELD(layer.nextChannelBtn)));
}

Node Embers() {
    const auto ember = [](int i) {
        // Spreads 14 sparkles from x = -900 to 894 in steps of 138, while the sine scatters their
        // heights within 420 of the middle: 0 for the first, about 284 for the second. The
        // divisions by 7 and 5 give each its own timing, so they don't move in unison.
        const auto place = static_cast<float>(i);
        return Bobbing(Pulsing(Icon("kit/sparkle", 56).Tint(Theme::SUN), 0.5F, 1 + place / 7), {12, 60}, 3 + place / 5)
            .At(-900 + 138 * place, 420 * std::sin(place * 2.4F));
    };
    return Solid(Theme::NIGHT.WithA(0.55F)).Add(Rays(Theme::ROSE.WithA(0.5F), 1700).At(-440, 60), Repeat(14, ember));
}

}  // namespace

Node LayerStage::View(LayerStage& layer) {
    const Node page = Page(Title("stage_map_title"), BackButton().Named("closeButton").OnTap(layer, &LayerStage::Close),
                           Group(Column(40, Television(layer), Controls(layer)).At(-450, 0),
                                 Plate(Theme::NIGHT.WithA(0.5F), 40)
                                     .Size(840, 890)
                                     .At(470, 0)
                                     .Add(VerticalTable(10, {0, 12}).Fill(10).Bind(FIELD(layer.tableView)))));
    // Over the page's scenery, and under all the rest.
    const Node atmosphere =
        Group(Glow(WHITE, 1700).At(-450, 0).Bind(layer.scenery), Embers().Bind(FIELD(layer.channelEffect))).Fill();
    page.Add(atmosphere);
    // `Add` has put the atmosphere last, which would cover the controls. Index 1 moves it to just
    // above the page's first child.
    atmosphere->SetSiblingIndex(1);
    return page;
}

}  // namespace glintrove
