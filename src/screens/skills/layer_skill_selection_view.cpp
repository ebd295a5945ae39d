/*
 * Builds the node tree of the skill selection screen and binds its parts to the layer's fields, so
 * that the layer can fill and switch them later. The grid places its sockets and the card spawner
 * by the same measures, the footer holds the actions that need no selected card, and two popup
 * panels wait for a tap. Order within the groups matters, because later nodes lie over earlier
 * ones.
 */
#include "screens/skills/layer_skill_selection.h"
#include "screens/skills/layer_skill_upgrade_info.h"
#include "screens/status_header.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

using Layer = LayerSkillSelection;

/// `side` is -1 for buttons below the card, and 1 for buttons above it.
Node PopPanelView(Layer& layer, Layer::PopPanel& panel, float side) {
    // Centred 226 from the middle, the two buttons and their gap, 204 high in all, span 124 to 328
    // and so clear the card, whose half height is 105.
    const Node buttons = Column(
        4, PrimaryButton("character_use").Size(250, 100).Bind(FIELD(panel.useButton)).OnTap(layer, &Layer::OnUseTap),
        TextButton(Tone::Gold, "kit/arrow_up", "upgrade")
            .Size(250, 100)
            .Bind(FIELD(panel.upgradeButton))
            .OnTap(layer, &Layer::OnUpgradeTap));
    return Popping(Group(Panel().Size(300, 510).At(0, side * 112 - 6), Compose<UISkillSlot>().Bind(panel.skillSlot),
                         buttons.At(0, side * 226)))
        .Bind(panel.root);
}

Node Footer(Layer& layer) {
    // The price sits inside the sell button, so it vanishes with the button when there is nothing
    // to sell.
    return Row(20,
               TextButton(Tone::Rose, "kit/minus", "skills_empty_slot")
                   .Bind(FIELD(layer.removeButton))
                   .OnTap(layer, &Layer::OnRemoveTapped),
               BalancePill("icons/sparkles", Outlined().Bind(FIELD(layer.count))),
               RaisedButton(Tone::Gold, Row(14, Outlined("sell_shards", 42), Icon("icons/coin", 60),
                                            Outlined().Bind(FIELD(layer.sellPrice))))
                   .Width(540)
                   .Bind(FIELD(layer.sellButton))
                   .OnTap(layer, &Layer::OnSellTap));
}

}  // namespace

Node LayerSkillSelection::View(Layer& layer) {
    // Empty sockets mark the page's places, under the cards that the spawner lays on them.
    const auto sockets = Repeat(CARDS_PER_PAGE, [](int place) {
        const int column = place % CARDS_PER_ROW, row = place / CARDS_PER_ROW;
        // Columns run from -600 to 600 and rows lie at 178 and -122. The first socket is where the
        // spawner stands, so cards moved by the same spacings land on their sockets.
        return Picture("slots/socket")
            .Size(210)
            .At(static_cast<float>(column - 2) * horizontalSpacing, 178 - static_cast<float>(row) * verticalSpacing);
    });
    const Node grid =
        Plate(Theme::NIGHT.WithA(0.5F), 40)
            .Size(1580, 660)
            .Add(sockets, Spawner<UISkillSlot>().At(-2 * horizontalSpacing, 178).Bind(layer.spawnerSkillSlot),
                 IconButton(Tone::Blue, "kit/arrow_left", 110)
                     .At(-870, 0)
                     .Bind(FIELD(layer.leftButton))
                     .OnTap(layer, &Layer::OnPrevPage),
                 IconButton(Tone::Blue, "kit/arrow_right", 110)
                     .At(870, 0)
                     .Bind(FIELD(layer.rightButton))
                     .OnTap(layer, &Layer::OnNextPage));
    const Node description =
        Outlined({}, Theme::BODY_SIZE).Set(&Label::wraps, true).Size(1540, 110).Bind(FIELD(layer.skillDesc));

    // The tap area lies over the grid and footer, so a tap beside an open popup closes it, and
    // under the panels, so their buttons still get taps.
    return Page(Title("skills_choose"), BackButton().Bind(FIELD(layer.closeButton)).OnTap(layer, &Layer::Close),
                Group(grid.At(0, 124), description.At(0, -272), Footer(layer).Anchor(BOTTOM).At(0, 18),
                      TapArea().Bind(FIELD(layer.popUpCloseButtonLayer)).OnTap(layer, &Layer::OnClosePopup),
                      PopPanelView(layer, layer.popPanel1, -1), PopPanelView(layer, layer.popPanel2, 1)))
        .Add(Compose<StatusHeader>(), Spawner<LayerSkillUpgradeInfo>().Bind(layer.spawnerSkillUpgrade));
}

}  // namespace glintrove
