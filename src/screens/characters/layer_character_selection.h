#pragma once

#include "screens/characters/ui_character_thin_slot.h"
#include "ui/layers/ui_layer.h"
#include "ui/tableview/simple_table_view_data_source.h"

namespace glintrove {

class UISpawner;

/// Every character, on three pages of seven: to choose one, to upgrade one, and to sell the shards that are left over.
class LayerCharacterSelection final : public UILayer {
public:
    static constexpr int charactersPerPage = 7;
    static constexpr int PAGE_COUNT = 3;

    Ref<TableViewBase> tableView;
    Ref<Button> sellButton, collectionButton;
    Ref<Label> sellPrice;
    std::vector<Ref<Image>> pageDots;
    Ref<UISpawner> spawnerCharacterUpgradeInfo, spawnerCharacterCollection, spawnerCharacterShardTransfer;

    /// The tutorial writes the first right after opening the screen, which then turns to that character's page and
    /// sets the second.
    std::string unlockingCharacterId;
    std::shared_ptr<const CharacterSettings> unlockingCharacter;

    static Node View(LayerCharacterSelection& layer);

    void Awake() override;
    void OnSpawned() override;

    void OnItemTap(UICharacterThinSlot& card);
    /// Both open the character's details.
    void OnInfoTap(UICharacterThinSlot& card);
    void OnUpgradeTap(UICharacterThinSlot& card) { OnInfoTap(card); }
    void OnLeftArrowTap() { TurnTo(pageIdx + PAGE_COUNT - 1); }
    void OnRightArrowTap() { TurnTo(pageIdx + 1); }
    void OnSellTap();

    UICharacterThinSlot* GetUnlockingCharacterSlot() const;

private:
    using DataSource = SimpleTableViewDataSource<UICharacterThinSlot>;

    DataSource::Items CharactersOfPage() const;
    void SetUpCard(int index, UICharacterThinSlot& card);
    void TurnTo(int page);
    void Redraw();
    void UpdateSellButton();
    Routine FindUnlockingCharacter();

    Ref<DataSource> dataSource;
    int32_t pageIdx = 0;
    std::string selectedCharacterId;
    int32_t sellPriceValue = 0;
};

}  // namespace glintrove
