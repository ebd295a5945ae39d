#pragma once

#include "data/tables/data_stages.h"
#include "engine/scene/node.h"
#include "ui/tableview/simple_table_view_cell.h"

namespace glintrove {

class Button;
class Image;
class Label;
class PlayerPortrait;
class StagePicture;

/// One stage in the map's list: its picture, lock and stars, and a friend who has got this far.
class StageNode : public SimpleTableViewCell<DataStage> {
public:
    Ref<Button> button;
    Ref<StagePicture> missionImage;
    Ref<PlayerPortrait> socialFriendIcon;
    Ref<Label> stageText, clearText;
    Ref<Object> playMark, lockObj, bossLockObj, missionStars, ClearedBG;
    std::vector<Ref<Image>> stars;

    static Node View(StageNode& cell);
    void Refresh() override;

private:
    void ShowFriend();
    void UpdateStar();
};

/// The first cell of the map's list.
class MapListHeader : public UINode {
public:
    Ref<Image> badge;
    Ref<Label> numberText, nameText;

    static Node View(MapListHeader& header);
    void Show(int map, int level);
};

}  // namespace glintrove
