#pragma once

#include "data/player/friend_data.h"
#include "engine/scene/node.h"
#include "ui/tableview/simple_table_view_cell.h"

namespace glintrove {

class Image;
class Label;
class PlayerPortrait;

/// A friend in a list: place, face, level, names and this week's score.
class FriendNode : public SimpleTableViewCell<FriendData> {
public:
    Ref<Label> rankingText, levelText, playerNameText, socialNameText, ratingScoreText;
    Ref<PlayerPortrait> portrait;
    Ref<Object> socialIcon, rank1Icon, selectedBorder, ownBorder;

    static Node View(FriendNode& cell);

    void Refresh() override;
    void SetRanking(int ranking) const;
    void SetSelected(bool selected) const { selectedBorder->SetActive(selected); }
};

/// A wider `FriendNode` that adds the league channel and the time since the friend was active.
class UILeaderBoardPlayerInfoNode : public FriendNode {
public:
    Ref<Label> lastLoginTimeText, channelText;
    Ref<Image> channelBG;

    static Node View(UILeaderBoardPlayerInfoNode& cell);

    void Refresh() override;
};

/// The player and the friends who are known so far, the highest weekly score first.
std::vector<FriendNode::ItemPtr> FriendsByScore();

/// Shows the badge and name of the channel with that key; nothing for an unknown one.
void ShowChannel(const std::string& key, Image& badge, Label& name);

}  // namespace glintrove
