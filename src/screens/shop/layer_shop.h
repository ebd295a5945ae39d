#pragma once

#include "screens/shop/shop_goods.h"
#include "screens/shop/ui_shop_item.h"
#include "ui/layers/ui_layer.h"
#include "ui/tableview/simple_table_view_data_source.h"

namespace glintrove {

/// The shop: videos, chests, packages, gems and coins in one row, under the player's balances.
class LayerShop final : public UILayer {
public:
    static constexpr const char* COIN_PAGE = "coin_shop";
    static constexpr const char* GEM_PAGE = "credit_shop";

    Ref<TableViewBase> tableView;
    Ref<Label> coinText, gemText, staminaText, staminaTimerText;

    static Node View(LayerShop& layer);

    static ShopRows GetItemList();

    void Awake() override;
    void OnSpawned() override;

    /// Scrolls to the first entry of a page, or to the start when it has none.
    void GoToShop(const std::string& pageKey);

    void OnAddCoinTap() { GoToShop(COIN_PAGE); }
    void OnAddGemTap() { GoToShop(GEM_PAGE); }
    void OnAddStaminaTap();

private:
    void Refresh() { dataSource->ReloadData(); }
    Routine RefreshStatusEverySecond();
    void RefreshStatus();

    void OnItemTap(UIShopItem& cell);
    void ShowAd(const std::string& placement);
    /// Sends the player to the page of a currency that they are short of, and else asks before `spend` runs.
    void ConfirmSpending(const Requirement& cost, Callback<> spend);
    static bool PopupBanner(const std::string& bannerId);

    Ref<SimpleTableViewDataSource<UIShopItem>> dataSource;
};

}  // namespace glintrove
