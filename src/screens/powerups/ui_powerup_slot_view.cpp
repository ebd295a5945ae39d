/*
 * Builds the node tree of a power-up card and binds its parts to the slot's fields, so that the
 * slot can fill and switch them later. The padlock and the count plate share the tile's bottom
 * right corner, and the stock caption and the price row share the card's bottom edge, so the parts
 * of each pair would overlap if both showed.
 */
#include "screens/powerups/ui_powerup_slot.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node UIPowerupSlot::View(UIPowerupSlot& slot) {
    const auto tile = Picture()
                          .Size(176)
                          .Bind(slot.background)
                          .Add(Icon({}, 120).At(0, 5).Bind(FIELD(slot.icon)),
                               Icon("icons/padlock", 76).Anchor(BOTTOM_RIGHT).At(12, -8).Bind(FIELD(slot.lockedIcon)),
                               Plate(Theme::INK, 24)
                                   .Size(76, 48)
                                   .Anchor(BOTTOM_RIGHT)
                                   .At(16, -6)
                                   .Bind(FIELD(slot.itemCountDisplay))
                                   .Add(Text({}, 32, WHITE).Fill({8, 2}).Bind(FIELD(slot.itemCount))));
    // The whole group takes the tap, so a touch on the name or the price counts as well as one on
    // the icon.
    return Tappable(Group().Size(236, 330))
        .OnTap(slot, &UIPowerupSlot::OnItemTapped)
        .Add(Card().Fill().Bind(slot.card),

             Rays(Theme::SUN, 420).Bind(FIELD(slot.unlockEffect)), tile.At(0, 4),
             Frame(Theme::LEAF)
                 .Bind(FIELD(slot.selectedBorder))
                 .Add(Disc(Theme::LEAF, 60).At(-80, 80).Add(Icon("kit/tick", 36))),
             Caption("powerup_in_stock").Size(200, 40).Anchor(BOTTOM).At(0, 26).Bind(FIELD(slot.stockText)),
             Paragraph({}, 200).Set(&Label::fontSize, 30).Height(62).Anchor(TOP).At(0, -10).Bind(FIELD(slot.nameText)),
             Row(8, Icon({}, 44).Bind(slot.costIcon), Text({}, 34).Bind(FIELD(slot.costText)))
                 .Anchor(BOTTOM)
                 .At(0, 24)
                 .Bind(FIELD(slot.costDisplay)));
}

}  // namespace glintrove
