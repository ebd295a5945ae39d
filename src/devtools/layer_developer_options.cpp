/*
 * Offers developer actions that take effect at the tap, on objects outside the layer: the account
 * manager, the running match and the network launcher. The layer itself keeps only its widgets and
 * the last status record. When it opens, it asks for the local status, and the arrival of that
 * record fills in the labels. The buttons for pieces and clock need a running match and do nothing
 * without one, while the version buttons work at any time.
 */
#include "devtools/layer_developer_options.h"

#include "data/player/status.h"
#include "data/store_keys.h"
#include "match/game_manager.h"
#include "match/net/network_launcher.h"
#include "match/play/game_timer.h"
#include "server/account/player_account_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr const char* FIVE_PHOTOS_SUFFIX = "b";

// Nothing is remembered when no match runs, so a tap made before a match has no effect on it.
void SetPieceCounts(VersusPieceCounts counts) {
    if (GameManager* match = GameManager::Instance()) match->pieceCounts = counts;
}

NodeOf<Button> SettingButton(const std::string& caption, float width = 220) {
    return RaisedButton(Tone::Blue, Outlined(Verbatim(caption), Theme::BODY_SIZE)).Width(width);
}

}  // namespace

Node LayerDeveloperOptions::View(LayerDeveloperOptions& layer) {
    // The seconds are captured by value because the tap comes long after this call has returned.
    // For 75 the button reads "75 s" and is named "roundTime75".
    const auto clockButton = [&layer](int seconds) {
        return SettingButton(fmt::format("{} s", seconds))
            .Named(fmt::format("roundTime{}", seconds))
            .OnTap(layer, [seconds] { SetRoundTime(seconds); });
    };
    return Dialog(
        Title(Verbatim("Developer options")),
        Flush(LEFT,
              Column(24, Flush(LEFT, Text().Width(720)).Bind(FIELD(layer.userID)),
                     Flush(LEFT, Text().Width(720)).Bind(FIELD(layer.socialID)),
                     Row(30,
                         SettingButton("Log in", 340)
                             .Bind(FIELD(layer.loginButton))
                             .OnTap(layer, &LayerDeveloperOptions::OnLoginTap),
                         SettingButton("Bind social", 340)
                             .Bind(FIELD(layer.bindSocialButton))
                             .OnTap(layer, &LayerDeveloperOptions::OnBindSocialTap)),
                     Row(20, Flush(LEFT, Text(Verbatim("Pieces")).Width(220)),
                         SettingButton("7 : 3").Named("ratio73").OnTap(layer, &LayerDeveloperOptions::SetGenRatio73),
                         SettingButton("6 : 4").Named("ratio64").OnTap(layer, &LayerDeveloperOptions::SetGenRatio64),
                         SettingButton("9 : 1").Named("ratio91").OnTap(layer, &LayerDeveloperOptions::SetGenRatio91)),
                     Row(20, Flush(LEFT, Text(Verbatim("Version")).Width(220)),
                         SettingButton("5 photos").Named("fivePhotos").OnTap(layer, &LayerDeveloperOptions::Set5Photos),
                         SettingButton("15 photos")
                             .Named("fifteenPhotos")
                             .OnTap(layer, &LayerDeveloperOptions::Set15Photos)),
                     Row(20, Flush(LEFT, Text(Verbatim("Clock")).Width(220)), clockButton(ROUND_TIMES[0]),
                         clockButton(ROUND_TIMES[1]), clockButton(ROUND_TIMES[2])))),
        {CloseButton().Named("closeButton").OnTap(layer, &UILayer::Close)});
}

void LayerDeveloperOptions::OnSpawned() {
    UILayer::OnSpawned();
    // The labels are built without text and stay blank until this handler is called with a record.
    GetDataWithNotificationHandler(StoreKey::STATUS, DataActuality::Local, {this, &LayerDeveloperOptions::OnStatus});
}

void LayerDeveloperOptions::OnStatus(const std::string& /*key*/, DataUpdateEvent /*event*/,
                                     const StoredRecord& record) {
    // An empty record leaves the last status and the labels as they are.
    if (!record) return;
    status = record->GetModel<Status>();
    Refresh();
}

void LayerDeveloperOptions::Refresh() {
    // The ID comes from the account manager, not from the status record. The labels are used
    // unchecked, so View must have bound them before this runs.
    userID->text = fmt::format("User ID: {}", PlayerAccountManager::GetInstance()->PlayerID());
    socialID->text = "";
}

void LayerDeveloperOptions::OnBindSocialTap() {
    PlayerAccountManager::GetInstance()->LoginSocialForBindAccount();
}

void LayerDeveloperOptions::OnLoginTap() {
    PlayerAccountManager::GetInstance()->LoginAccount();
}

void LayerDeveloperOptions::SetGenRatio73() {
    // The first count is the photo's own pieces and the other two together are the generated ones:
    // 3 own, and 3 + 4 = 7 generated.
    SetPieceCounts({3, 3, 4});
}

void LayerDeveloperOptions::SetGenRatio64() {
    // Here 4 are the photo's own and 3 + 3 = 6 are generated.
    SetPieceCounts({4, 3, 3});
}

void LayerDeveloperOptions::SetGenRatio91() {
    // Here 1 is the photo's own and 4 + 5 = 9 are generated. As in the other mixes, the three
    // counts add up to ten.
    SetPieceCounts({1, 4, 5});
}

void LayerDeveloperOptions::Set5Photos() {
    NetworkLauncher& launcher = *NetworkLauncher::GetInstance();
    // Built from the original version, not the current one, so a second tap does not add the
    // suffix again: "3" becomes "3b" and stays "3b".
    launcher.gameVersion = launcher.originalGameVersion + FIVE_PHOTOS_SUFFIX;
}

void LayerDeveloperOptions::Set15Photos() {
    NetworkLauncher& launcher = *NetworkLauncher::GetInstance();
    launcher.gameVersion = launcher.originalGameVersion;
}

void LayerDeveloperOptions::SetRoundTime(int sec) {
    // The clock belongs to the match, so without a match the choice is dropped.
    if (GameManager* match = GameManager::Instance()) match->timer->SetMaxTime(sec);
}

}  // namespace glintrove
