#pragma once

#include "screens/powerups/powerup_picks.h"
#include "screens/powerups/ui_powerup_slot.h"
#include "screens/stages/stage_rules.h"
#include "ui/layers/ui_layer.h"
#include "ui/tableview/simple_table_view_data_source.h"

namespace glintrove {

class Button;
class LabelValueChanger;
class LayerStage;
class StagePicture;
class UISpawner;

/// One solo stage before it is played: its star goals and their rewards, and the hint that can be taken along.
class LayerStageInfo : public UILayer {
public:
    Ref<Label> stageText;
    Ref<LabelValueChanger> gemText;
    Ref<Image> topBar, missionBG, powerUpInfoBG, channelIcon;
    Ref<StagePicture> missionImage;
    Ref<Button> previousStageBtn, nextStageBtn;
    /// One entry for each goal.
    std::vector<Ref<Object>> goalRows;
    std::vector<Ref<Image>> stars;
    std::vector<Ref<Label>> requirementList;
    std::vector<Ref<UISpawner>> rewardSpawnList;
    Ref<TableViewBase> tableView;

    static Node View(LayerStageInfo& layer);

    void Awake() override;
    void OnSpawned() override;
    /// Shows one stage of the map's list; the arrows walk that list.
    void Init(LayerStage& map, StageList mapStages, int index);

    /// -1 for the previous stage, 1 for the next.
    void ShowOtherStge(int step);
    void OnPlayTap();
    void GoShop();

protected:
    void OnClose() override;

private:
    bool CanShow(int index) const;
    void RefreshStageData();
    void SetUpCell(int index, UIPowerupSlot& cell) const;
    void OnItemTap(UIPowerupSlot& cell);

    Ref<SimpleTableViewDataSource<UIPowerupSlot>> dataSource;
    Ref<LayerStage> layerStage;
    StageList stages;
    int stageIndex = 0;
    PowerupPicks picks;
};

}  // namespace glintrove
