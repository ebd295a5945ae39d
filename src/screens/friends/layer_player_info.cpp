/*
 * Fills the profile dialog from a friend's record or from the local player's stored data. Both
 * ways go through Init, which writes the plain texts, swaps the character banner and shows the
 * statistics. Statistics appear first from what is stored and again when the data handler reports
 * back.
 */
#include "screens/friends/layer_player_info.h"

#include "core/pool_helper.h"
#include "core/string_extensions.h"
#include "data/config/game_settings.h"
#include "data/player/progress_records.h"
#include "data/player/user.h"
#include "data/stored_items.h"
#include "data/tables/data_texts.h"
#include "engine/text/rich_text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/account/layer_name_change.h"
#include "screens/friends/friend_node.h"
#include "screens/friends/profile_texts.h"

namespace glintrove {

void LayerPlayerInfo::Init(const FriendData& player) {
    const UserInfo& profile = player.userInfo;
    const int64_t userId = player.UserId();
    // The user's own id is kept as a string, so the number is converted before comparing. The
    // result decides on the rename button and the experience bar.
    const bool isOwn = std::to_string(userId) == User::Current()->id;
    levelText->text = std::to_string(profile.level);
    playerGenderIcon->sprite = Sprite::Named(profile.gender == "male" ? "icons/boy" : "icons/girl");
    playerNameText->text = Literal(profile.name);
    playerIDText->text = DataTexts::GetTextForKey("id") + " " + std::to_string(userId);
    ratingScoreText->text = std::to_string(profile.channelScoreWeekly);
    ShowChannel(profile.channel, *channelBG, *channelText);
    ShowExperience(profile.level, isOwn);
    ownedButton->SetActive(isOwn);

    // The layer can be initialized again for another player, so the previous banner has to go
    // first or the two would overlap. An unknown character then leaves the name blank and the
    // place empty.
    DespawnChildren(*characterBannerParent);
    const auto character = GameSettings::GetInstance()->GetCharacterSettings(profile.characterId);
    characterNameText->text = character ? character->CharacterName() : "";
    if (character) PoolHelper::QuickSpawn(PoolType::UI, character->displayBannerTemplate, characterBannerParent);

    statLabelTextField->text = StatLabelsText();
    ShowStatistics(userId);
    // The handler captures the id by value, because `player` is only a reference and may be gone
    // when the answer comes.
    GetDataWithNotificationHandler(StoreKey::UserGameStat(userId), DataActuality::Server,
                                   {this, [this, userId] { ShowStatistics(userId); }});
}

void LayerPlayerInfo::InitOwn() {
    UserFriend self;
    // An id that isn't a number becomes 0.
    self.userId = ParseInt64(User::Current()->id).value_or(0);
    UserInfo profile;
    profile.channelScoreWeekly = StoredOrEmpty<UserChannel>(StoreKey::USER_CHANNEL)->scoreWeekly;
    Init({self, profile});
    // The name is written again at each status update, so a rename made in the layer opened above
    // shows up here.
    ListenToDataUpdate(
        StoreKey::STATUS,
        {this, [this] { playerNameText->text = Literal(StoredOrEmpty<Status>(StoreKey::STATUS)->name); }});
}

void LayerPlayerInfo::OnRenameTap() {
    OpenAbove<LayerNameChange>();
}

// A requirement of 0 stands for the highest level: the bar is full and reads "max", for other
// players too. Otherwise the fill is the gathered share, so 30 of 120 gives "30/120" and 0.25.
// Testing for 0 first also avoids the division by zero. The gathered amount is the local player's
// whoever is shown, which is why the bar is hidden for others below the top level.
void LayerPlayerInfo::ShowExperience(int64_t level, bool isOwn) const {
    const int64_t needed = GameSettings::GetInstance()->GetLevelUpExpForLevel(level);
    const int64_t gathered = User::Current()->exp;
    // Nobody else's experience is known.
    expBar->SetActive(needed == 0 || (isOwn && needed > 0));
    playerExpText->text = needed == 0 ? DataTexts::GetTextForKey("max") : fmt::format("{}/{}", gathered, needed);
    playerExpFillImage->fillAmount =
        needed == 0 ? 1 : Clamp01(static_cast<float>(gathered) / static_cast<float>(needed));
}

void LayerPlayerInfo::ShowStatistics(int64_t userId) const {
    statTextField->text = StatValuesText(*StoredOrEmpty<UserGameStat>(StoreKey::UserGameStat(userId)));
}

}  // namespace glintrove
