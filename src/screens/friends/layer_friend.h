#pragma once

#include "screens/friends/friend_node.h"
#include "ui/layers/ui_layer.h"
#include "ui/tableview/simple_table_view_data_source.h"

namespace glintrove {

/// The friend list, or the way to the social network while the account is not bound to it.
class LayerFriend : public UILayer {
public:
    Ref<Label> ownFriendID, remarkText;
    Ref<TableViewBase> tableView;
    Ref<Object> socialPrompt;
    /// Its first button invites.
    Template<UINode> friendListFooter;

    static Node View(LayerFriend& layer);

    void Awake() override;
    void OnSpawned() override;
    void OnSocialTap();

private:
    using Cell = UILeaderBoardPlayerInfoNode;

    void Refresh() const;
    void OnUserBind(const std::string& key, DataUpdateEvent event, const StoredRecord& record) const;
    void OnItemTap(const Cell& cell);
    void OnInviteBtnClicked();

    Ref<SimpleTableViewDataSource<Cell>> dataSource;
};

}  // namespace glintrove
