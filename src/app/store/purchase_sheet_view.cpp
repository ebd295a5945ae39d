/*
 * Lays out the purchase sheet and binds its two text fields. Both texts are built empty, because
 * PurchaseSheet::Ask fills them after it has spawned the sheet.
 */
#include "app/store/purchase_sheet.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr int SORTING_ORDER = 6000;

}  // namespace

Node PurchaseSheet::View(PurchaseSheet& sheet) {
    // Cancel only closes the sheet, which leaves the empty answer to OnDisable. Buy goes through
    // OnBuyTap, which must answer with the price before it closes.
    return Dialog(
               Heading("store_title"),
               Column(Theme::GAP,
                      Well().Size(780, 170).Add(
                          Icon("icons/shopping_bags", 120).At(-300, 0),
                          Flush(LEFT, Text({}, 46).Width(400)).At(-20, 0).Bind(FIELD(sheet.nameText)),
                          Text({}, 52, Theme::LEAF).Width(180).At(280, 0).Bind(FIELD(sheet.priceText))),
                      Paragraph("store_no_charge"),
                      Row(Theme::GAP, CancelButton("cancel").Named("cancelButton").OnTap(sheet, &PurchaseSheet::Close),
                          PrimaryButton("buy").Named("buyButton").OnTap(sheet, &PurchaseSheet::OnBuyTap))))
        .SortingOrder(SORTING_ORDER);
}

}  // namespace glintrove
