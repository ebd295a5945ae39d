/*
 * Seats the players of a waiting room and keeps the wait before a match. Each player owns one
 * controller: the master's opens the room, while another's takes the opponent's seat and
 * introduces itself with `SendSelf`. The handler for that message checks the arrival, stores the
 * user and sends out the list of filled seats, and the refresh messages then raise `seatsChanged`.
 * Meanwhile the master's `Update` counts down, passes the time on and finally seats a computer
 * opponent. Most work is done only by the owner's copy and only outside the match scene.
 */
#include "match/net/data_transfer_controller.h"

#include "data/config/game_settings.h"
#include "data/player/user.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "match/global_game_controller.h"
#include "match/net/net_session.h"
#include "match/net/network_launcher.h"
#include "match/net/player_id_reorder.h"
#include "match/net/seat_table.h"

namespace glintrove {
namespace {

constexpr int32_t OPPONENT_SEAT = 1;
constexpr float WAIT_AFTER_CHANGE = 15;
/// How long the computer leaves the seat to a person. Offline, in the tutorial, nobody can come.
constexpr float COMPUTER_DELAY_ONLINE = 15;
constexpr float COMPUTER_DELAY_OFFLINE = 5;

GlobalGameController& Global() {
    return *GlobalGameController::GetInstance();
}

bool IsInMenu() {
    return Shared<World>().SceneName() != MATCH_SCENE;
}

// A user without an id does not hold a seat.
bool IsFilled(int seat) {
    return Global().HasUser(seat) && !Global().GetUser(seat)->id.empty();
}

User::GENDER GenderOf(int32_t value) {
    return value == 0 ? User::GENDER::MALE : User::GENDER::FEMALE;
}

}  // namespace

DataTransferController* DataTransferController::GetSelfControl() {
    for (DataTransferController* controller : Shared<World>().FindAll<DataTransferController>()) {
        if (controller->IsMine()) return controller;
    }
    return nullptr;
}

DataTransferController* DataTransferController::GetByOwnerId(int32_t ownerId) {
    for (DataTransferController* controller : Shared<World>().FindAll<DataTransferController>()) {
        if (controller->OwnerId() == ownerId) return controller;
    }
    return nullptr;
}

void DataTransferController::RemoveAllCtr() {
    for (DataTransferController* controller : Shared<World>().FindAll<DataTransferController>()) {
        Net().Destroy(controller->ViewId());
        controller->SetActive(false);
        controller->GetObject().Destroy();
    }
}

void DataTransferController::Awake() {
    // The controller outlives the change to the match scene; `OnLeftRoom` destroys it, except
    // after a switch to offline mode.
    GetObject().KeepAcrossScenes();
    Handle(this, &DataTransferController::SendSelfToMasterClient);
    Handle(this, &DataTransferController::SendUserList);
    Handle(this, &DataTransferController::RefreshViews);
    Handle(this, &DataTransferController::DelayRefreshViews);
    Handle(this, &DataTransferController::SendWaitTimeToClient);
}

void DataTransferController::OnNetInstantiate() {
    if (!IsMine()) return;
    secondsWaited = 0;
    Shared<WaitingRoom>().isTimeout = false;
    Shared<WaitingRoom>().areSeatsFinal = false;
    PlayerIDReorder::Reset();
    if (Net().IsMasterClient()) return OpenRoom();
    // The seat comes first because `SendSelf` sends `playerIndex`. The users are cleared because
    // the master answers with the whole list.
    TakeSeat(OPPONENT_SEAT);
    Global().RemoveAllUsers();
    SendSelf(*User::Current());
}

void DataTransferController::TakeSeat(int32_t seat) {
    playerIndex = seat;
    // Stored as object state, from which `OnNetState` sets the seat on a copy of this controller.
    Net().SetObjectState(ViewId(), {seat});
}

void DataTransferController::OnNetState(const NetValues& state) {
    // Anything but exactly one `int32_t` naming a valid seat is ignored, and the old seat stays.
    const int32_t* seat = state.size() == 1 ? std::get_if<int32_t>(&state.front()) : nullptr;
    if (seat && IsSeat(*seat)) playerIndex = *seat;
}

void DataTransferController::Update() {
    if (!IsMine() || !IsInMenu()) return;
    secondsWaited += Time::Delta();
    // Tested on the master and the others alike, but the others' timer moves down only through the
    // master's messages.
    if (waitingTimer <= 0) Shared<WaitingRoom>().isTimeout = true;
    if (!Net().IsMasterClient()) return;

    if (waitingTimer > 0) {
        waitingTimer -= Time::Delta();
        // Sends only when the whole second changes, about once a second instead of once a frame.
        // The message still carries the exact time, such as 14.98.
        const auto wholeSeconds = static_cast<int>(waitingTimer);
        if (std::exchange(lastSentWaitTime, wholeSeconds) != wholeSeconds) {
            Send(message::SendWaitTimeToClient{waitingTimer});
        }
    }
    if (SecondsUntilComputer() <= 0) SeatComputerOpponent();
}

float DataTransferController::SecondsUntilComputer() const {
    // A join or a leave sets the wait back to less than the computer's delay, but the computer still leaves the seat to
    // a person for that long from the moment the player came in: a peer that comes and goes cannot bring it sooner.
    const float delay = Net().IsOffline() ? COMPUTER_DELAY_OFFLINE : COMPUTER_DELAY_ONLINE;
    // Online, a fresh room gives max(60 - 45, 15 - 0, 0) = 15. If someone joins after 10 s, the
    // timer becomes 15 and the first term -30, but the second still gives 15 - 10 = 5.
    return std::max({waitingTimer - (MAX_WAITING_TIME - delay), delay - secondsWaited, 0.0F});
}

void DataTransferController::TestStartGameNow() {
    if (!Net().IsMasterClient()) return;
    SeatComputerOpponent();
    Shared<WaitingRoom>().isTimeout = true;
}

void DataTransferController::OpenRoom() {
    TakeSeat(0);
    Global().RemoveAllUsers();
    Global().SetUser(0, User::Current());
    // Reset before the loop, since `AutoAddAI` numbers its users from this count.
    SetRoomProperty(RoomKeys::AI_COUNT, 0);
    // With a `UserCount` of 1 the opponent's seat gets a placeholder too; it then counts as
    // filled, so `SeatComputerOpponent` leaves it alone.
    for (int32_t seat = Global().UserCount; seat < SEAT_COUNT; ++seat) AutoAddAI(seat, true);
}

void DataTransferController::SeatComputerOpponent() {
    // A second person in the room keeps the seat, even before they have introduced themselves.
    if (IsFilled(OPPONENT_SEAT) || Net().Room()->PlayerCount() > 1) return;
    // Closes the room before the last free seat is given away.
    Net().SetRoomAccess(false, false);
    AutoAddAI(OPPONENT_SEAT, false);
    Send(message::DelayRefreshViews{OPPONENT_SEAT});
}

void DataTransferController::AutoAddAI(int32_t seat, bool dummy) {
    // A missing count is read as 0 and one out of range is clamped, so the first computer user is
    // number 1.
    const int32_t number = std::clamp(GetRoomProperty(RoomKeys::AI_COUNT).value_or(0), 0, SEAT_COUNT) + 1;
    SetRoomProperty(RoomKeys::AI_COUNT, number);

    const GameSettings& settings = *GameSettings::GetInstance();
    User computer(fmt::format("*ai*{}{}", number, dummy ? "*dummy*" : ""),
                  settings.GetRandomAIName(User::Current()->language));
    computer.gender = GenderOf(Shared<Random>().Range(0, 2));
    computer.character = settings.GetCharacterSettingsRandomly();
    // The seat is not set here; the handler of `SendUserList` does that.
    SendUser(computer, seat);
}

void DataTransferController::SendUser(const User& user, int32_t seat) {
    Send(message::SendUserList{user.id, user.name, static_cast<int32_t>(user.gender), user.character->id, user.powerups,
                               seat});
}

void DataTransferController::SendSelf(const User& user) {
    const std::vector<int32_t> skills(user.equippedSkills.begin(), user.equippedSkills.end());
    Send(message::SendSelfToMasterClient{user.name, user.id, user.character->id, static_cast<int32_t>(user.gender),
                                         skills, user.powerups, playerIndex});
}

void DataTransferController::SendSelfToMasterClient(const message::SendSelfToMasterClient& arrival,
                                                    const RoomPlayer& sender) {
    // Once the match is being opened, the seats are what the game server is told. Until then a player who sits
    // already may change their power-ups, as a friend in a private room does while the host has not started.
    const bool isOpen = !IsFilled(arrival.seat) ||
                        (Global().GetUser(arrival.seat)->id == arrival.id && !Shared<WaitingRoom>().areSeatsFinal);
    const auto user = SeatTable::MakeUser(arrival.id, arrival.name, arrival.characterId, arrival.powerups);
    // Players can seat only themselves: the sender must own this controller, and the id must be
    // the one the room knows them by.
    if (sender.actor != OwnerId() || arrival.id != sender.userId || arrival.id.empty() || user->IsAI() ||
        !IsSeat(arrival.seat) || !isOpen || !IsInMenu()) {
        return WarnOfDropped(arrival.KIND);
    }
    user->gender = GenderOf(arrival.gender);
    Global().SetUser(arrival.seat, user);
    // Sends every filled seat, not just the new one, because a newcomer cleared its own list on
    // entering.
    for (int32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        if (IsFilled(seat)) SendUser(*Global().GetUser(seat), seat);
    }
    Send(message::RefreshViews{});
    Send(message::DelayRefreshViews{arrival.seat});
}

void DataTransferController::SendUserList(const message::SendUserList& entry) {
    if (!IsSeat(entry.seat) || !IsInMenu()) return WarnOfDropped(entry.KIND);
    const auto user = SeatTable::MakeUser(entry.userId, entry.userName, entry.characterId, entry.powerups);
    user->gender = GenderOf(entry.gender);
    Global().SetUser(entry.seat, user);
}

void DataTransferController::RefreshViews(const message::RefreshViews&) {
    Shared<WaitingRoom>().seatsChanged();
}

void DataTransferController::DelayRefreshViews(const message::DelayRefreshViews&) {
    Shared<WaitingRoom>().seatsChanged();
}

void DataTransferController::SendWaitTimeToClient(const message::SendWaitTimeToClient& time) {
    // The message may arrive on another player's controller, but `Update` reads the timer of the
    // one owned here. The comparison also turns away a NaN.
    DataTransferController* own = GetSelfControl();
    if (own && !Net().IsMasterClient() && time.secondsLeft <= MAX_WAITING_TIME) own->waitingTimer = time.secondsLeft;
}

void DataTransferController::OnNetPlayerConnected(const RoomPlayer& /*player*/) {
    // Sets the wait to 15 s in either direction: 40 s left becomes less, 5 s left becomes more.
    waitingTimer = WAIT_AFTER_CHANGE;
}

void DataTransferController::OnNetPlayerDisconnected(const RoomPlayer& player) {
    if (!IsMine() || NetworkLauncher::GetInstance()->switchToOfflineMode) return;
    if (GetRoomProperty(RoomKeys::OPEN) == "y") {
        WaitAlone();
    } else if (IsInMenu() && playerIndex != 0) {
        // The master was to open and load the match.
        return NetworkLauncher::GetInstance()->GiveUp("prompt_opponent_left");
    }
    if (const DataTransferController* leaver = GetByOwnerId(player.actor)) Net().Destroy(leaver->ViewId());
}

void DataTransferController::WaitAlone() {
    // A computer opponent stays seated when a person leaves.
    if (IsFilled(OPPONENT_SEAT) && Global().GetUser(OPPONENT_SEAT)->IsAI()) return;
    waitingTimer = WAIT_AFTER_CHANGE;
    // One who left before taking the seat changed nothing else, so a peer that keeps coming and going costs no writes.
    if (playerIndex == 0 && !IsFilled(OPPONENT_SEAT)) return;
    // Also moves a player who sat in the opponent's seat to the first one and rebuilds the list
    // from there.
    OpenRoom();
    Shared<WaitingRoom>().seatsChanged();
}

void DataTransferController::OnLeftRoom() {
    if (!NetworkLauncher::GetInstance()->switchToOfflineMode) GetObject().Destroy();
}

}  // namespace glintrove
