#pragma once

#include "data/tables/settings.h"
#include "ui/layers/ui_layer.h"
#include "ui/tableview/simple_table_view_cell.h"
#include "ui/tableview/simple_table_view_data_source.h"

namespace glintrove {

class Label;
class Toggle;

/// A language by its own name, ticked while it is the player's.
class UILanguageNode final : public SimpleTableViewCell<SettingsAvailableLanguage> {
public:
    Ref<Toggle> toggle;
    Ref<Label> langText;

    static Node View(UILanguageNode& node);

    void Refresh() override;
};

/// The languages that the server offers. A tap fetches one's texts and switches to it.
class LayerLanguage final : public UILayer {
public:
    Ref<TableViewBase> tableView;

    static Node View(LayerLanguage& layer);

    void Awake() override;
    void OnSpawned() override;

private:
    void OnItemTap(const UILanguageNode& cell);
    void OnTexts(const std::string& key, DataUpdateEvent event, const StoredRecord& record);

    Ref<SimpleTableViewDataSource<UILanguageNode>> dataSource;
    std::string wantedLanguage;
};

}  // namespace glintrove
