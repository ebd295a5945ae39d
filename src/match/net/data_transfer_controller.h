#pragma once

#include "engine/scene/node.h"
#include "match/net/net_behaviour.h"
#include "match/net/waiting_room_messages.h"

namespace glintrove {

class User;

/// What the menu sees of the waiting room. Reached as `Shared<WaitingRoom>()`.
struct WaitingRoom {
    /// The matching view should redraw.
    Event<> seatsChanged;
    /// The wait has run out or was cut short.
    bool isTimeout = false;
    /// The match is being opened with the seats as they are: nobody may change theirs now.
    bool areSeatsFinal = false;
};

/// One player in the waiting room. Through these the master seats the players, and after a while a computer opponent.
class DataTransferController final : public NetBehaviour {
public:
    static constexpr float MAX_WAITING_TIME = 60;

    static Node View(DataTransferController&) { return Group(); }

    /// The owner's seat.
    int32_t playerIndex = 0;
    /// Seconds left. The master counts, and the others are told.
    float waitingTimer = MAX_WAITING_TIME;
    /// Seconds that the owner has waited in this room, which no arrival or departure sets back.
    float secondsWaited = 0;

    static DataTransferController* GetSelfControl();
    static DataTransferController* GetByOwnerId(int32_t ownerId);
    static void RemoveAllCtr();

    /// Until the computer takes the free seat.
    float SecondsUntilComputer() const;
    /// On the master, ends the wait; in versus the computer takes the free seat.
    void TestStartGameNow();
    /// Tells the master who sits here, and with which power-ups.
    void SendSelf(const User& user);

    void Awake() override;
    void Update() override;

private:
    void OnNetInstantiate() override;
    void OnNetState(const NetValues& state) override;
    void OnNetPlayerConnected(const RoomPlayer& player) override;
    void OnNetPlayerDisconnected(const RoomPlayer& player) override;
    void OnLeftRoom() override;

    void TakeSeat(int32_t seat);
    /// The master takes the first seat and fills those that take no part with placeholders.
    void OpenRoom();
    void SeatComputerOpponent();
    void AutoAddAI(int32_t seat, bool dummy);
    void SendUser(const User& user, int32_t seat);
    /// The other player has left the waiting room.
    void WaitAlone();

    void SendSelfToMasterClient(const message::SendSelfToMasterClient& arrival, const RoomPlayer& sender);
    void SendUserList(const message::SendUserList& entry);
    void RefreshViews(const message::RefreshViews&);
    void DelayRefreshViews(const message::DelayRefreshViews&);
    void SendWaitTimeToClient(const message::SendWaitTimeToClient& time);

    int lastSentWaitTime = -1;
};

}  // namespace glintrove
