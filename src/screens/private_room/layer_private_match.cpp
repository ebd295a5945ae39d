/*
 * Runs the private room screen, which shows a lobby, a join form or an invite list, one at a time.
 * `Open` picks the first panel and either hosts at once or waits for a name; the answers come back
 * through `OnJoinedRoom`, `OnNetJoinRoomFailed` and `OnGaveUp`. `Update` redraws the seats, texts
 * and buttons from the room and the game controller, so those events don't have to push changes
 * into the lobby. The canvas group's `interactable` doubles as the flag that a room is being
 * entered.
 */
#include "screens/private_room/layer_private_match.h"

#include "app/menu/game_menu_ui_manager.h"
#include "app/menu/menu_matchmaking.h"
#include "core/platform_services.h"
#include "core/string_extensions.h"
#include "data/config/character_settings.h"
#include "data/tables/data_texts.h"
#include "engine/render/bitmap.h"
#include "engine/render/painter.h"
#include "engine/text/rich_text.h"
#include "match/global_game_controller.h"
#include "match/net/data_transfer_controller.h"
#include "match/net/net_session.h"
#include "match/net/network_launcher.h"
#include "screens/friends/player_portrait.h"
#include "screens/powerups/layer_powerup_selection.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"
#include "ui/tableview/table_view_base.h"

namespace glintrove {
namespace {

constexpr int SHOT_WIDTH = 1280;
constexpr int SHOT_HEIGHT = 720;

void Tell(const std::string& textKey) {
    GameMenuUIManager::Instance()->Alert(DataTexts::GetTextForKey("system"), DataTexts::GetTextForKey(textKey));
}

}  // namespace

void LayerPrivateMatch::Awake() {
    // Ranks count from 1, so index 0 shows as 1. The mark is read from `selectedIds`, which holds
    // the choice; a cell only draws it.
    const auto setUp = [this](int index, FriendNode& cell) {
        cell.SetRanking(index + 1);
        cell.SetSelected(selectedIds.contains(cell.Item()->UserId()));
    };
    dataSource = &GetObject().Add<SimpleTableViewDataSource<FriendNode>>();
    dataSource->Setup(*tableView, {.getItems = FriendsByScore,
                                   .onItemTapped = {this, &LayerPrivateMatch::OnItemTap},
                                   .onCellSetup = {this, setUp}});
}

// Each showing starts afresh: no friends chosen, not ready and no name typed.
void LayerPrivateMatch::OnSpawned() {
    UILayer::OnSpawned();
    selectedIds.clear();
    isReady = false;
    inputText->SetText("");
    NetworkLauncher::GetInstance()->gaveUp.Add(
        WhileShown(Callback<const std::string&>{this, &LayerPrivateMatch::OnGaveUp}));
}

void LayerPrivateMatch::Open(PrivateMatchState state) {
    if (state == PrivateMatchState::None) return Close();
    const bool isHosting = state == PrivateMatchState::Hosting;
    ShowPanel(isHosting ? *layerPrivateLobby : *layerJoinRoom);
    // A host is locked until the room is entered or given up; a joining player must be able to
    // type first.
    canvasGroup->interactable = !isHosting;
    if (isHosting) {
        NetworkLauncher::GetInstance()->HostPrivateRoom();
    } else {
        inputText->Focus();
    }
}

void LayerPrivateMatch::OnJoinPrivateRoom() {
    // The text field's submit and the button both lead here, so this stops a second attempt while
    // the first is under way.
    if (!canvasGroup->interactable) return;
    // A name of nothing but spaces becomes empty here and brings up the prompt instead of a
    // connection.
    const std::string name = Trim(inputText->Text());
    if (name.empty()) return Tell("prompt_enter_room_id");
    canvasGroup->interactable = false;
    NetworkLauncher::GetInstance()->ConnectAndJoinRoom(name);
}

void LayerPrivateMatch::OnReady() {
    auto& selection = GameMenuUIManager::Instance()->spawnerLayerPowerupSelection->Spawn<LayerPowerupSelection>();
    selection.InitForPrivate();
    // `isReady` changes only when play is tapped there, so opening the selection does not yet mark
    // the player as ready.
    selection.onPlayTapped = {this, [this, &selection] {
                                  selection.Close();
                                  OnPowerupsChosen();
                              }};
}

void LayerPrivateMatch::OnStartPrivateGame() {
    // Asks again what `ShowButtons` last drew, since a seat may empty or the host may change
    // between an update and the tap.
    if (AreSeatsTaken() && Net().IsMasterClient()) MenuMatchmaking::Instance()->StartPrivateGame();
}

void LayerPrivateMatch::OnEnterInvite() {
    ShowPanel(*layerInvite);
    // The table has to be reloaded before `IsEmpty` is asked, or the notice would follow the list
    // of the last visit.
    dataSource->ReloadData();
    noFriendsText->SetActive(tableView->IsEmpty());
}

void LayerPrivateMatch::OnSelectAll() {
    // Friends who are already chosen stay so, as the set ignores duplicates; unlike a tap on a
    // cell, this never clears a mark.
    for (const auto& entry : dataSource->ItemList()) selectedIds.insert(entry->UserId());
    tableView->ReloadData();
}

void LayerPrivateMatch::OnClose() {
    // Also a connection that is still being made, or it would enter the room behind the player's back.
    NetworkLauncher::GetInstance()->Dismiss();
    UILayer::OnClose();
}

void LayerPrivateMatch::OnJoinedRoom() {
    // Lifts the lock for both roles: the host's from `Open` and the joining player's from
    // `OnJoinPrivateRoom`.
    canvasGroup->interactable = true;
    ShowPanel(*layerPrivateLobby);
}

void LayerPrivateMatch::OnNetJoinRoomFailed(JoinError /*error*/) {
    // The join form stays open with the typed name in it, so that the player can correct it and
    // try again.
    canvasGroup->interactable = true;
    Tell("prompt_room_not_found");
}

void LayerPrivateMatch::ShowPanel(const Object& panel) const {
    // Compares addresses, so `panel` must be one of these three; any other object would hide them
    // all.
    for (Object* each : {layerPrivateLobby.Get(), layerJoinRoom.Get(), layerInvite.Get()})
        each->SetActive(each == &panel);
}

void LayerPrivateMatch::Update() {
    const RoomState* room = Net().Room();
    // The room is given up for an offline one when the computer has taken the seat; the panel then stays as it is.
    if (NetworkLauncher::GetInstance()->switchToOfflineMode || Net().IsOffline()) return;
    const auto opponent = GlobalGameController::GetInstance()->GetUser(1);
    // Two friends: the match waits for the host.
    const bool awaitsHost = AreSeatsTaken() && opponent && !opponent->IsAI();
    if (awaitsHost) {
        waitText->text = DataTexts::GetTextForKey(Net().IsMasterClient() ? "room_start_hint" : "room_wait_host");
    } else {
        waitText->text = MenuMatchmaking::WaitText();
    }
    // Without a room the label is blank, and `ShowButtons` hides the buttons of both roles.
    roomIDLabel->text = room ? Literal(room->name) : "";
    ShowButtons(room != nullptr);

    for (int seat = 0; seat < std::ssize(slots); ++seat) {
        const auto user = GlobalGameController::GetInstance()->GetUser(seat);
        // A user without an id does not hold the seat yet; `AreSeatsTaken` uses the same test, so
        // the start button and the seats agree.
        const bool isTaken = user && !user->id.empty();
        slots[seat].player->SetActive(isTaken);
        slots[seat].loadingImage->SetActive(!isTaken);
        if (!isTaken) continue;
        slots[seat].playerName->text = Literal(user->name);
        slots[seat].portrait->Show(user->character ? user->character->id : "");
    }
}

void LayerPrivateMatch::ShowButtons(bool isInRoom) {
    const bool isHost = isInRoom && Net().IsMasterClient();
    hostButtonPanel->SetActive(isHost);
    joinButtonPanel->SetActive(isInRoom && !isHost);
    const bool canStart = AreSeatsTaken();
    readyButtonPanel->SetActive(!canStart);
    startButton->SetActive(canStart);
    // Both pairs follow the one `isReady`, since only the panel of the player's own role shows. If
    // the host changes, the other pair is already right.
    for (auto [button, mark] : {std::pair{hostReadyButton.Get(), hostReadyMark.Get()},
                                std::pair{joinReadyButton.Get(), joinReadyMark.Get()}}) {
        button->SetActive(!isReady);
        mark->SetActive(isReady);
    }
}

bool LayerPrivateMatch::AreSeatsTaken() {
    const GlobalGameController& game = *GlobalGameController::GetInstance();
    for (int seat = 0; seat < game.UserCount; ++seat) {
        const auto user = game.GetUser(seat);
        if (!user || user->id.empty()) return false;
    }
    return true;
}

void LayerPrivateMatch::OnPowerupsChosen() {
    isReady = true;
    // A player who isn't the host sends the user's data now, if there is a self control to send
    // it; for the host only the mark changes.
    if (auto* self = DataTransferController::GetSelfControl(); self && !Net().IsMasterClient())
        self->SendSelf(*User::Current());
}

void LayerPrivateMatch::OnItemTap(const FriendNode& cell) {
    const int64_t id = cell.Item()->UserId();
    // `erase` returns how many ids it removed. With 7 not in the set it returns 0 and 7 is
    // inserted; on the next tap it returns 1 and 7 stays out.
    if (selectedIds.erase(id) == 0) selectedIds.insert(id);
    cell.SetSelected(selectedIds.contains(id));
}

void LayerPrivateMatch::OnGaveUp() {
    canvasGroup->interactable = true;
    // On the join form the player can try another name, so lifting the lock is enough. The lobby
    // and the invite list are of no use without a room, so the screen closes.
    if (!layerJoinRoom->IsActiveSelf()) Close();
}

Routine LayerPrivateMatch::PostScreenshot() {
    // The invite list has a share button too, so the lobby is brought back first; otherwise the
    // picture would lack the room's name.
    OnEnterLobby();
    co_await Seconds(0.3);  // For the panel with the room's name to settle.
    const ShareRequest request{"Hello Share Intent", "This is my text to share",
                               Painter::Capture(SHOT_WIDTH, SHOT_HEIGHT).EncodePng(), ""};
    // The share sheet may answer long after the request, so the callback is tied to this showing
    // of the screen.
    const auto onShared =
        WhileShown(Callback<bool>{this, [](bool isShared) { Tell(isShared ? "room_shared" : "room_share_failed"); }});
    Shared<PlatformServices>().shareSheet->Share(request,
                                                 [onShared](bool isShared, const std::string&) { onShared(isShared); });
}

}  // namespace glintrove
