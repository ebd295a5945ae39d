#include "support/staged_match.h"

#include "data/config/game_settings.h"
#include "data/store_keys.h"
#include "engine/assets/asset_bundle.h"
#include "match/global_game_controller.h"
#include "match/hud/match_hud.h"
#include "match/hud/start_animation.h"
#include "match/net/net_session.h"
#include "match/net/seat_table.h"
#include "match/powerups/match_powerups.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/stored_records.h"

namespace glintrove {
namespace {

void InstallContent() {
    for (const std::string table : {StoreKey::POWER_UP, StoreKey::CHARACTER, StoreKey::CHARACTER_SKILL}) {
        StoreRecord(table, ReadFile(ContentFolder() / "server/tables" / (table + ".json")).value());
    }
    const auto cast = AssetBundle::Open("character_list", ReadFile(ContentFolder() / "bundles/character_list").value());
    GameSettings::GetInstance()->SetCharacterSettings(CharacterList::Load(cast).value());
}

void FillSeats(std::vector<std::string> powerups) {
    GlobalGameController& global = *GlobalGameController::GetInstance();
    global.SetGameType(GlobalGameController::GameType::OneOnOne);
    User::SetCurrent(SeatTable::MakeUser("1", "Ann", "sprig", std::move(powerups)));
    global.SetUser(0, User::Current());
    global.SetUser(1, SeatTable::MakeUser("*ai*1", "Marlo", "fizz_a", {}));
    global.SetUser(2, SeatTable::MakeUser("*ai**dummy*2", "", "sprig", {}));
    global.SetUser(3, SeatTable::MakeUser("*ai**dummy*3", "", "sprig", {}));
    global.ListComputerSeats();
}

void Collect(Object& object, std::string_view name, std::vector<Object*>& found) {
    if (!object.IsActive()) return;
    if (object.name == name) found.push_back(&object);
    for (const Ref<Object>& child : object.Children()) Collect(*child, name, found);
}

}  // namespace

StagedMatch::StagedMatch(std::vector<std::string> powerups) {
    InstallContent();
    FillSeats(std::move(powerups));
    Net().SetOfflineMode(true);
    while (!Net().IsConnectedAndReady()) Net().Poll();
    Net().CreateRoom("staged", {});
    while (!Net().InRoom()) Net().Poll();

    // Disabled, the controller never starts the handshake.
    manager = &Instantiate(Compose<GameManager>().Do([](GameManager& match) { match.SetEnabled(false); }));
    manager->hud->SetUpVersus(*User::Current(), *GlobalGameController::GetInstance()->GetUser(COMPUTER_SEAT));
    manager->GetObject().GetInChildren<UIStartAnimationEvents>()->Skip();
    manager->seated(false);
    manager->gameStart = true;
    manager->playStarted();
}

void StagedMatch::Throw(const std::string& id, bool isAnnounced) const {
    manager->Send(message::ReceivePowerUp{{true, false, false, false}, id, COMPUTER_SEAT, isAnnounced});
}

BaseSkillController& StagedMatch::Controller(const std::string& id) const {
    return *Ref(manager->powerups->GetController(id));
}

std::vector<Object*> StagedMatch::Showing(std::string_view name) const {
    std::vector<Object*> found;
    Collect(manager->GetObject(), name, found);
    return found;
}

}  // namespace glintrove
