/*
 * Shows the friend list to a bound account and the social prompt to others. Awake sets up the data
 * source, and it must run before OnSpawned, because Refresh reloads through it. Each showing
 * listens for social data and for the binding record, and both lead back to Refresh.
 */
#include "screens/friends/layer_friend.h"

#include "data/stored_items.h"
#include "data/tables/data_texts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "match/global_game_controller.h"
#include "screens/friends/layer_friend_invite.h"
#include "screens/friends/layer_player_info.h"
#include "server/account/player_account_manager.h"
#include "ui/tableview/table_view_base.h"

namespace glintrove {
namespace {

bool IsBound() {
    return StoredOrEmpty<UserBind>(StoreKey::USER_BIND)->social == 1;
}

}  // namespace

void LayerFriend::Awake() {
    const auto bindFooter = [this](TableViewCell& footer) {
        Event<>& onClick = footer.GetObject().GetInChildren<Button>()->onClick;
        // Cleared first, because a footer bound a second time would otherwise open two invite
        // layers on one tap.
        onClick.Clear();
        onClick.Add({this, &LayerFriend::OnInviteBtnClicked});
    };
    dataSource = &GetObject().Add<SimpleTableViewDataSource<Cell>>();
    // The items come sorted by score, so the row index gives the place: row 0 is place 1.
    dataSource->Setup(*tableView, {.getItems = FriendsByScore,
                                   .onItemTapped = {this, &LayerFriend::OnItemTap},
                                   .onCellSetup = {this, [](int index, Cell& cell) { cell.SetRanking(index + 1); }},
                                   .footer = {friendListFooter, {this, bindFooter}}});
}

void LayerFriend::OnSpawned() {
    UILayer::OnSpawned();
    ownFriendID->text = DataTexts::GetTextForKey("my_id") + " " + User::Current()->id;
    GlobalGameController::GetInstance()->socialDataChanged.Add(WhileShown(Callback<>{this, &LayerFriend::Refresh}));
    ListenToDataUpdate(StoreKey::USER_BIND, {this, &LayerFriend::OnUserBind});
    Refresh();
}

void LayerFriend::OnSocialTap() {
    PlayerAccountManager::GetInstance()->InitSocial(true);
}

void LayerFriend::Refresh() const {
    const bool isBound = IsBound();
    socialPrompt->SetActive(!isBound);
    tableView->SetActive(isBound);
    // Must come before the remark, which counts the reloaded items: a single item means no friends
    // yet.
    dataSource->ReloadData();
    // The list holds the player too.
    remarkText->text =
        isBound && dataSource->ItemList().size() <= 1 ? DataTexts::GetTextForKey("empty_friend_list") : "";
}

void LayerFriend::OnUserBind(const std::string& /*key*/, DataUpdateEvent event, const StoredRecord& /*record*/) const {
    if (event != DataUpdateEvent::DataUpdated) return;
    // A bound account starts a friend load; the Refresh after it already swaps the prompt for the
    // list.
    if (IsBound()) GlobalGameController::GetInstance()->LoadFriendData();
    Refresh();
}

void LayerFriend::OnItemTap(const Cell& cell) {
    OpenAbove<LayerPlayerInfo>().Init(*cell.Item());
}

void LayerFriend::OnInviteBtnClicked() {
    OpenAbove<LayerFriendInvite>();
}

}  // namespace glintrove
