/*
 * Shows a small window of developer buttons and carries out the two cheats among them. Seating the
 * computer goes straight to the room's controller. Gaining experience is a chain of server calls,
 * start, end and reward, each sent from the success reply of the one before. The window is drawn
 * through the shared overlay's `onGui` event while the component is enabled.
 */
#include "devtools/debug_functions.h"

#include <imgui.h>

#include "app/scene_layers.h"
#include "app/states/game_state_lobby.h"
#include "core/string_extensions.h"
#include "data/config/game_settings.h"
#include "data/match/match_records.h"
#include "devtools/layer_ai_test_options.h"
#include "devtools/layer_developer_options.h"
#include "devtools/net_test/test_launcher.h"
#include "engine/render/overlay.h"
#include "engine/scene/space.h"
#include "engine/scene/world.h"
#include "match/global_game_controller.h"
#include "match/net/data_transfer_controller.h"
#include "match/net/net_session.h"
#include "server/api/rpc_request_helper.h"
#include "server/api/rpc_response_helper.h"

namespace glintrove {
namespace {

constexpr const char* CHEAT_STAGE = "stage_10_level_1";

// Reports the user as the only player, ranked first with a score of 100. The reward is asked for
// after the end of the game has been accepted.
void ReportWin(int64_t gameId, int64_t userId) {
    GameEndUserGameInfo result;
    result.userId = userId;
    result.rank = 1;
    result.score = 100;
    RPCRequestHelper::GameEnd(gameId, {result}, {}, 1, 0, {Forever(), [gameId](const RPCResponse& response) {
                                                               if (!response.IsSuccess()) return;
                                                               RPCRequestHelper::GameReward(
                                                                   gameId, {Forever(), [](const RPCResponse&) {
                                                                                // Runs whatever the reward call answered, as the
                                                                                // reply is not looked at.
                                                                                GameState_Lobby::ShowPendingPopups();
                                                                            }});
                                                           }});
}

}  // namespace

void DebugFunctions::FillAIForGame() {
    if (DataTransferController* self = DataTransferController::GetSelfControl()) self->TestStartGameNow();
}

void DebugFunctions::GainEXP() {
    const std::shared_ptr<User> user = GlobalGameController::CurrentUser();
    // The user's id is text, but the game calls take a number. Without a user, a numeric id or a
    // character there is nobody to report, and no call is made.
    const std::optional<int64_t> userId = user ? ParseInt64(user->id) : std::nullopt;
    if (!userId || !user->character) return;
    GameStartUserGameInfo player;
    player.userId = *userId;
    player.character = user->character->id;
    for (const int32_t skill : user->equippedSkills) {
        // The request lists skills by their internal ids. An equipped skill without settings has
        // none and is left out.
        if (const auto* settings = GameSettings::GetInstance()->GetSkillSettings(SkillSettings::ID{skill})) {
            player.skillList.push_back(settings->skillInternalID);
        }
    }
    RPCRequestHelper::GameStart("normal", CHEAT_STAGE, {player},
                                {Forever(), [userId](const RPCResponse& response) {
                                     if (!response.IsSuccess()) return;
                                     // The match id comes from the server's reply, so the win
                                     // cannot be reported before the start has succeeded.
                                     ReportWin(RPCResponseHelper::GetGameStartResponse(response).userGameId, *userId);
                                 }});
}

void DebugFunctions::Start() {
    // Read once, so `netLogLevel` has to be set before the component starts; a later change has no
    // effect.
    Net().logLevel = netLogLevel;
}

void DebugFunctions::OnEnable() {
    Shared<Overlay>().onGui.Add({this, &DebugFunctions::OnGui});
}

// Pairs with `OnEnable`: without it the overlay would go on calling a component that is disabled
// or gone.
void DebugFunctions::OnDisable() {
    Shared<Overlay>().onGui.RemoveAllOf(this);
}

void DebugFunctions::OnGui() {
    // The pivot {0, 1} puts the window's lower left corner at the canvas's lower left. The
    // condition applies this just when the window appears, so it can be dragged elsewhere
    // afterwards.
    ImGui::SetNextWindowPos({0, CANVAS_HEIGHT}, ImGuiCond_Appearing, {0, 1});
    // What follows "###" is the window's identity for ImGui, so the visible title can change
    // without the window losing its state.
    if (ImGui::Begin("Cheats###DebugFunctions", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        if (ImGui::Button("Computer options")) SpawnOn<LayerAITestOptions>(SceneLayer::Prompts);
        ImGui::SameLine();
        if (ImGui::Button("Seat the computer")) FillAIForGame();
        ImGui::SameLine();
        if (ImGui::Button("Gain experience")) GainEXP();
        ImGui::SameLine();
        if (ImGui::Button("Room test")) Shared<World>().LoadScene(TestLauncher::SCENE);
        ImGui::SameLine();
        if (ImGui::Button("Developer options")) SpawnOn<LayerDeveloperOptions>(SceneLayer::Prompts);
    }
    // Due even when `Begin` returns false for a collapsed window, hence outside the `if`.
    ImGui::End();
}

}  // namespace glintrove
