/*
 * Lays out and fills one shop cell. Refresh resolves the good of the current item and sets each
 * part anew, since the cell may have shown another item before. The panel and the price button
 * report the same tap.
 */
#include "screens/shop/ui_shop_item.h"

#include "data/tables/data_texts.h"
#include "screens/shop/banner_picture.h"
#include "screens/shop/price_tag.h"
#include "screens/shop/shop_goods.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node UIShopItem::View(UIShopItem& cell) {
    // The price button lies beside the tappable panel and not inside it, so it has its own
    // handler. The quantity and the description share one place, and Refresh leaves one of them
    // empty.
    return Group(Tappable(
                     Panel().Fill().Add(Picture().Size(368, 322).At(0, 180).Bind(FIELD(cell.picture)),
                                        Text({}, 42).Size(370, 60).At(0, -26).Bind(FIELD(cell.nameText)),
                                        Paragraph({}, 360)
                                            .Height(130)
                                            .At(0, -128)
                                            .Tint(Theme::MUTED)
                                            .Set(&Label::fontSize, 32)
                                            .Bind(FIELD(cell.aboutText)),
                                        Outlined({}, 72, Theme::SUN).Width(360).At(0, -128).Bind(FIELD(cell.qtyText)),
                                        Raised(Tone::Rose)
                                            .Size(260, 80)
                                            .Anchors(TOP, TOP)
                                            .At(0, -6)
                                            .Add(Outlined("shop_featured", 36).Width(220).At(0, 6))
                                            .Bind(FIELD(cell.featureContainer))))
                     .Named("cellButton")
                     .OnTap(cell, &UIShopItem::OnItemTapped),
                 Compose<PriceTag>()
                     .Bind(FIELD(cell.priceTag))
                     .As<Button>()
                     .Size(340, 112)
                     .At(0, -268)
                     .OnTap(cell, &UIShopItem::OnItemTapped))
        .Size(428, 750);
}

void UIShopItem::Refresh() {
    // Stopped before the check below, so a picture still loading for the former item cannot land
    // in a cell that has a new one or none.
    pictureLoad.Stop();
    if (!item) return;
    const ShopGood good = ShopGood::Of(*item);
    pictureLoad = StartRoutine(ShowBannerPicture(picture, item->assetKey));
    featureContainer->SetActive(item->feature == 1);
    nameText->text = good.Name();
    // Contents() is set only for trades and store products, which have conditions too, so
    // Conditions() is not null when it is read here.
    const bool isPlainCurrency = good.Contents() && good.Conditions()->useBannerId.empty();
    qtyText->text = isPlainCurrency ? fmt::format("X{}", good.Contents()->PurchaseAmount()) : "";
    aboutText->text = isPlainCurrency ? "" : DataTexts::GetTextForKey("shop_about_" + item->id);
    priceTag->Show(good);
    // The name follows the item, so a reused cell's button carries the id of what it now sells.
    priceTag->GetObject().name = "buy_" + item->id;
}

}  // namespace glintrove
