/*
 * Lists the languages from the stored settings and changes to the one that is tapped. A tap first
 * fetches that language's texts from the server; only when they have arrived does OnTexts ask for
 * the switch, and the list is reloaded after the reply. `wantedLanguage` carries the choice from
 * the tap to OnTexts. The tick follows the language of the current user, not the tap.
 */
#include "screens/account/layer_language.h"

#include "app/menu/game_menu_ui_manager.h"
#include "data/player/user.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "screens/menu_calls.h"
#include "server/localization/localization_manager.h"
#include "server/rpc/rpc_response.h"
#include "ui/kit/kit.h"
#include "ui/tableview/table_views.h"

namespace glintrove {

// The whole card is the toggle, so a tap anywhere on it counts. The green disc with the tick is
// bound as the toggle's `onGraphic`.
Node UILanguageNode::View(UILanguageNode& node) {
    const auto toggle = Card().Size(700, 124).Tagged(CONFIRM_TAG).With<Toggle>().Bind(node.toggle);
    return toggle.OnChange(node, &UILanguageNode::OnItemTapped)
        .Add(Flush(LEFT, Heading()).Fill({140, 16, 24, 4}).Bind(FIELD(node.langText)),
             Disc(Theme::SAND, 72)
                 .Anchor(LEFT)
                 .At(36, 5)
                 .Add(Disc(Theme::LEAF, 72).Bind(toggle->onGraphic).Add(Icon("kit/tick", 46))));
}

void UILanguageNode::Refresh() {
    langText->text = Literal(item->name);
    // Set without notice, as a normal change would run OnItemTapped and pass for a tap by the
    // player.
    toggle->SetOnWithoutNotify(item->code == User::Current()->language);
}

Node LayerLanguage::View(LayerLanguage& layer) {
    return Dialog(Title("language_title"),
                  Well().Size(740, 440).Add(VerticalTable(12, 16).Fill().Bind(FIELD(layer.tableView))),
                  {CloseButton().Named("closeButton").OnTap(layer, &UILayer::Close)});
}

void LayerLanguage::Awake() {
    // A function, not a fixed list: each call reads the settings from the store anew.
    const auto languages = [] {
        const auto settings = StoredOrEmpty<Settings>(StoreKey::SETTING);
        return ShareItems(settings, settings->availableLanguage);
    };
    dataSource = &GetObject().Add<SimpleTableViewDataSource<UILanguageNode>>();
    dataSource->Setup(*tableView, {.getItems = languages, .onItemTapped = {this, &LayerLanguage::OnItemTap}});
}

void LayerLanguage::OnSpawned() {
    UILayer::OnSpawned();
    dataSource->ReloadData();
}

void LayerLanguage::OnItemTap(const UILanguageNode& cell) {
    // The tick moves when the server has agreed.
    cell.toggle->SetOnWithoutNotify(cell.Item()->code == User::Current()->language);
    if (cell.toggle->IsOn()) return;

    wantedLanguage = cell.Item()->code;
    GameMenuUIManager::Instance()->blockRayCastWithLoadingText->SetActive(true);
    StorageManager::GetInstance()->GetData(StoreKey::Texts(wantedLanguage), DataActuality::Server,
                                           {this, &LayerLanguage::OnTexts});
}

void LayerLanguage::OnTexts(const std::string& /*key*/, DataUpdateEvent event, const StoredRecord& /*record*/) {
    // This event only tells that the fetch is under way, so the block and the listener stay.
    if (event == DataUpdateEvent::DataUpdating) return;
    // Taken off after the first final event; otherwise a later update of the same texts would ask
    // for the switch again.
    StorageManager::GetInstance()->RemoveDataListener({this, &LayerLanguage::OnTexts});
    GameMenuUIManager& menu = *GameMenuUIManager::Instance();
    menu.blockRayCastWithLoadingText->SetActive(false);
    // Returns before SwitchLanguage, so the player keeps the present language.
    if (event == DataUpdateEvent::DataError) return menu.AlertProblem(RPCResponse::NO_ANSWER);
    // The reload runs Refresh on the cells, and this is what moves the tick.
    LocalizationManager::GetInstance()->SwitchLanguage(wantedLanguage,
                                                       BlockUntilReply({this, [this] { dataSource->ReloadData(); }}));
}

}  // namespace glintrove
