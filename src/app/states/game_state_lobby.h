#pragma once

#include <deque>
#include <set>

#include "app/states/game_state.h"
#include "app/tutorial/tutor_step.h"
#include "data/rules/reward.h"
#include "screens/notices/notification_bar_data.h"
#include "server/rpc/rpc_response.h"
#include "server/storage/storage_manager.h"

namespace glintrove {

class UILayer;
struct Status;

/// Runs while the player is in the main menu. It collects what the server and the game announce, also while it is
/// away, and shows one thing at a time: server pop-ups, new characters, new power-ups, rewards, the offer of a game
/// event, notification bars, tutorial steps.
class GameState_Lobby : public GameState {
public:
    static constexpr const char* LOBBY_MUSIC = "BGM002";

    /// These two only queue.
    static void TriggerGameEvent(std::string eventName);
    static void AddPendingRewardPopups(const Reward& reward);

    /// These two act only while the lobby is the running state.
    static void ShowPendingPopups();
    static void AddPendingTutorials();

    void Awake() override;
    void Entered() override;
    void Leaving() override;

private:
    /// What waits to be shown to the signed-in player, oldest first.
    struct Pending {
        std::deque<RPCResponseExtraPopup> popups;
        std::deque<std::string> newCharacters;
        std::deque<std::string> newPowerUps;
        std::deque<Reward> rewards;
        std::deque<std::string> gameEvents;
        std::deque<NotificationBarData> notificationBars;
    };

    static GameState_Lobby* Running();

    void OnAllRPCResponse(const RPCResponse& response);
    void OnStatus(const std::string& key, DataUpdateEvent event, const StoredRecord& record);
    void OnLoginStatusChanged();
    void RefreshMenuData();
    void AddUnclaimedNotifications();

    void CheckPendingPopups();
    void ShowServerPopup(const RPCResponseExtraPopup& popup);
    bool ShowEventBanner();
    void ShowNotificationBar(const NotificationBarData& data);
    void HoldQueueUntilClosing(UILayer& item);
    void OnItemGone();

    void ResetTutorials();
    void AddPendingTutorial();
    void TryAddPendingTutorialStep(TutorStep step);
    void CheckPendingTutorials();
    Routine PlayTutorialStep(TutorStep step);

    bool firstTimeJoin = true;
    std::shared_ptr<const Status> playerStatus;
    /// The queued item on screen. It empties by itself when a scene load destroys the item.
    Ref<UILayer> shownItem;

    std::deque<TutorStep> pendingTutorialStep;
    /// Each is played once per visit, so that one that had to be given up does not start again at once.
    std::set<TutorStep> queuedThisVisit;
    RoutineHandle tutorialInProgress;
    std::string unlockingCharacterId;
};

}  // namespace glintrove
