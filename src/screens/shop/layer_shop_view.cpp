/*
 * Lays out the shop as a page with a horizontal table and, at the top right, a row of three
 * balances with a plus button each. Labels and table are bound to the layer's fields here, so that
 * its other methods can fill them, and the taps go to the layer.
 */
#include "screens/shop/layer_shop.h"
#include "screens/status_header.h"
#include "ui/kit/kit.h"
#include "ui/tableview/table_views.h"

namespace glintrove {
namespace {

// The label and the button come in already bound, because only the caller knows the layer's field
// and handler.
Node Balance(const std::string& icon, NodeOf<Label> figure, NodeOf<Button> more) {
    return Row(8, BalancePill(icon, figure), more);
}

NodeOf<Button> MoreButton(const std::string& name) {
    return IconButton(Tone::Green, "kit/plus", 76).Named(name);
}

}  // namespace

Node LayerShop::View(LayerShop& layer) {
    // Each call makes a new label, since every pill binds its own to a different field.
    const auto figure = [] { return Text({}, 42, WHITE); };
    return Page(Title("shop_title"), BackButton().Named("backButton").OnTap(layer, &LayerShop::Close),
                Group(HorizontalTable(Theme::GAP, {48, 60, 48, 60})
                          .Height(870)
                          .At(0, -10)
                          .FillWidth()
                          .Bind(FIELD(layer.tableView))))
        .Add(Row(44,
                 Balance("icons/stamina", figure().Bind(FIELD(layer.staminaText)),
                         MoreButton("addStaminaButton").OnTap(layer, &LayerShop::OnAddStaminaTap))
                     .Add(Floating(Outlined({}, 26).At(-20, -46).Bind(FIELD(layer.staminaTimerText)))),
                 Balance("icons/coin", figure().Bind(FIELD(layer.coinText)),
                         MoreButton("addCoinButton").OnTap(layer, &LayerShop::OnAddCoinTap)),
                 Balance("icons/gem", figure().Bind(FIELD(layer.gemText)),
                         MoreButton("addGemButton").OnTap(layer, &LayerShop::OnAddGemTap)))
                 .Anchor(TOP_RIGHT)
                 .At(-40, 0)
                 .Height(Theme::HEADER_HEIGHT));
}

}  // namespace glintrove
