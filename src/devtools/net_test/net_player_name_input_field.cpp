/*
 * Gives the current user a placeholder name at the start, then either links it to a text field on
 * the same object or sends it to the room service.
 */
#include "devtools/net_test/net_player_name_input_field.h"

#include "data/player/user.h"
#include "engine/assets/preferences.h"
#include "engine/widgets/input_field.h"
#include "match/net/net_session.h"

namespace glintrove {
namespace {

constexpr const char* NO_NAME = "Unnamed";
/// What the field says once a name was kept.
constexpr const char* KEPT_NAME = "Player";

}  // namespace

void NetPlayerNameInputField::Start() {
    User* player = User::Current().get();
    if (!player) return;
    player->name = NO_NAME;
    if (InputField* field = GetObject().Get<InputField>()) {
        // Subscribed before the check for a kept name, because the first name ever typed must be
        // stored too.
        field->onEndEdit.Add({this, &NetPlayerNameInputField::SetPlayerName});
        if (!Shared<Preferences>().HasKey(playerNamePrefKey)) return;
        player->name = KEPT_NAME;
        field->SetText(player->name);
    } else {
        Net().SetNickName(player->name);
    }
}

void NetPlayerNameInputField::SetPlayerName(const std::string& value) {
    if (User* player = User::Current().get()) player->name = value + " ";
    // The value is stored even when no user is signed in, and without the added blank.
    Shared<Preferences>().SetString(playerNamePrefKey, value);
}

}  // namespace glintrove
