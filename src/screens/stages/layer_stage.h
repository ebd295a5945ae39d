#pragma once

#include "screens/stages/stage_node.h"
#include "screens/stages/stage_rules.h"
#include "ui/layers/ui_layer.h"
#include "ui/tableview/simple_table_view_data_source.h"

namespace glintrove {

/// The solo stage map: the stages of one map at a time, in the normal or the extra level. It reopens where it was left.
class LayerStage : public UILayer {
public:
    Ref<TableViewBase> tableView;
    Ref<Button> previousChannelBtn, nextChannelBtn, extraBtn;
    Ref<Label> extraText;
    /// Calls attention to an extra level that has not been visited, and stays lit inside it.
    Ref<Object> extraIndicator;
    /// The large, drifting picture of the stage that was tapped last.
    Ref<StagePicture> missionImage;
    Ref<Image> scenery;
    /// The extra level's own atmosphere.
    Ref<Object> channelEffect;

    static Node View(LayerStage& layer);

    void Awake() override;
    void OnSpawned() override;

    void OnShowOtherChannel(int step);
    void OnChangeLevel();
    /// Opens the detail of a stage of the present list, unless it is locked.
    void OpenStage(const std::string& stageId);
    void OnItemTap(const StageNode& cell) { OpenStage(cell.Item()->id); }
    void SetChannelEffect(bool on) const { channelEffect->SetActive(on && selectedLevel == EXTRA_LEVEL); }

protected:
    void OnClose() override;

private:
    void SetLevel(int level);
    void SetMap(int map);
    void Redraw();
    void UpdateButtons() const;
    Routine RandomMoveMissionPhoto();

    Ref<SimpleTableViewDataSource<StageNode>> dataSource;
    int selectedMap = 1;
    int selectedLevel = NORMAL_LEVEL;
};

}  // namespace glintrove
