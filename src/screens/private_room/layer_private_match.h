#pragma once

#include <set>

#include "platform/rooms/room_listener.h"
#include "screens/friends/friend_node.h"
#include "ui/layers/ui_layer.h"
#include "ui/tableview/simple_table_view_data_source.h"

namespace glintrove {

class Button;
class CanvasGroup;
class InputField;

/// A room for two friends: one hosts it, the other joins it by its name. Once both seats are taken, the host starts
/// the match for both.
class LayerPrivateMatch : public UILayer, public RoomCallbacks {
public:
    enum class PrivateMatchState { None, Hosting, Joining };

    struct Slot {
        /// One of the two shows.
        Ref<Object> player, loadingImage;
        Ref<Label> playerName;
        Ref<PlayerPortrait> portrait;
    };

    /// Takes no taps while a room is being entered.
    Ref<CanvasGroup> canvasGroup;
    Ref<Object> layerPrivateLobby, layerJoinRoom, layerInvite;
    Ref<Label> roomIDLabel, waitText, noFriendsText;
    /// By seat.
    std::array<Slot, 2> slots;
    /// The host's buttons: the ready group while a seat is free, then the start button.
    Ref<Object> hostButtonPanel, readyButtonPanel, joinButtonPanel;
    /// Each shows until the player has chosen power-ups, and a ready mark after.
    Ref<Button> hostReadyButton, joinReadyButton;
    Ref<Object> hostReadyMark, joinReadyMark;
    Ref<Button> startButton;
    Ref<InputField> inputText;
    Ref<TableViewBase> tableView;

    static Node View(LayerPrivateMatch& layer);

    void Awake() override;
    void OnSpawned() override;
    void Update() override;
    /// Hosting connects at once; `None` closes the screen.
    void Open(PrivateMatchState state);

    void OnJoinPrivateRoom();
    /// Lets the player choose power-ups.
    void OnReady();
    /// Opens the match for everyone in the room, once every seat is taken.
    void OnStartPrivateGame();
    void OnEnterInvite();
    void OnEnterLobby() const { ShowPanel(*layerPrivateLobby); }
    void OnSelectAll();
    void OnShare() { StartRoutine(PostScreenshot()); }

protected:
    void OnClose() override;

private:
    void OnJoinedRoom() override;
    void OnNetJoinRoomFailed(JoinError error) override;

    void ShowPanel(const Object& panel) const;
    void ShowButtons(bool isInRoom);
    static bool AreSeatsTaken();
    void OnPowerupsChosen();
    void OnItemTap(const FriendNode& cell);
    void OnGaveUp();
    Routine PostScreenshot();

    Ref<SimpleTableViewDataSource<FriendNode>> dataSource;
    std::set<int64_t> selectedIds;
    bool isReady = false;
};

}  // namespace glintrove
