#pragma once

#include "platform/rooms/room_listener.h"
#include "screens/private_room/layer_private_match.h"

namespace glintrove {

class CanvasGroup;
class LayerPowerupSelection;
class WaitingController;
struct DataStage;
struct RPCResponse;

/// The menu's way into a match. It enters a room, offline or online, and once every seat is filled it has the server
/// open the match, darkens the screen and loads the match scene. Whatever fails on the way leaves a working menu.
class MenuMatchmaking : public Component, public RoomCallbacks {
public:
    Ref<WaitingController> waitingView;
    Ref<CanvasGroup> SceneLoadScreen;
    /// The selection that `SearchOpponent` opened last.
    Ref<LayerPowerupSelection> layerPowerupSelection;

    /// The one of the loaded menu scene; null in a match.
    static MenuMatchmaking* Instance();
    /// The matching view and the cover, which lie over the menu's screens.
    static Node View(MenuMatchmaking& matchmaking);
    /// What a player who waits in a room is told.
    static std::string WaitText();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    // These three offer a stamina refill instead when the player has none.
    void EnterSoloGame(std::shared_ptr<const DataStage> stage);
    /// Starts with the choice of power-ups.
    void SearchOpponent();
    void PopPrivateMatch(LayerPrivateMatch::PrivateMatchState state);
    /// The host of a private room opens the match for both friends.
    void StartPrivateGame() { isStartWanted = true; }

    void ShowMatching();
    /// Solo stages, and versus until its tutorial is over, are played offline.
    void JoinLobby();
    /// Leaves the room and gives the menu back.
    void Dismiss();
    /// Whether the matching view or the cover is up.
    bool IsCoveringMenu() const;

private:
    void OnLeftRoom() override;
    void OnDisconnectedFromNet() override;

    /// False, with the refill offered, when the player has no stamina.
    bool Prepare(bool isSolo);
    /// Two friends in a private room wait for the host's start; the guest, until the host has opened the match.
    bool AwaitsTheHost() const;
    void SetupGame();
    void OnGameStarted(const RPCResponse& response);
    void ToLoading();
    void StartGame();
    /// A refusal of the server.
    void Abort(const std::string& reasonKey);
    /// No room, or no opponent in it.
    void GiveUp(const std::string& reasonKey);
    void Leave();

    /// Owns the callbacks of one set-up, from the moment the room is full; null before.
    std::unique_ptr<Tracked> setUp;
    Ref<LayerPrivateMatch> privateRoom;
    bool hasMatchingMusic = false;
    bool isStartWanted = false;
};

}  // namespace glintrove
