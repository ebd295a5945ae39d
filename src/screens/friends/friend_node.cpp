/*
 * Fills friend cells from their data, sorts the friend list and shows league channels. The wider
 * cell first runs the base Refresh and then adds its own labels. FriendsByScore gives the order,
 * but a cell does not work out its place; that comes in through SetRanking.
 */
#include "screens/friends/friend_node.h"

#include <algorithm>

#include "core/date_time_helper.h"
#include "data/config/game_settings.h"
#include "data/tables/data_channels.h"
#include "data/tables/data_texts.h"
#include "engine/text/rich_text.h"
#include "match/global_game_controller.h"
#include "screens/friends/player_portrait.h"
#include "screens/friends/profile_texts.h"
#include "ui/kit/kit.h"

namespace glintrove {

void FriendNode::Refresh() {
    if (!item) return;
    const bool isSocialFriend = item->userFriend.social > 0;
    // A cell that is given another item must not keep the old item's mark.
    SetSelected(false);
    // The two ids have different types, so they are compared as text.
    ownBorder->SetActive(std::to_string(item->UserId()) == User::Current()->id);
    levelText->text = std::to_string(item->userInfo.level);
    portrait->Show(item->userInfo.characterId, isSocialFriend ? item->userFriend.picture : "");
    playerNameText->text = Literal(item->userInfo.name);
    socialNameText->text = Literal(item->userFriend.socialName);
    socialIcon->SetActive(isSocialFriend && !item->userFriend.socialName.empty());
    ratingScoreText->text = std::to_string(item->userInfo.channelScoreWeekly);
}

void FriendNode::SetRanking(int ranking) const {
    rankingText->text = std::to_string(ranking);
    // Colour and crown are set for every place, so a cell that drops from first loses both.
    rankingText->color = ranking == 1 ? Theme::SUN : WHITE;
    rank1Icon->SetActive(ranking == 1);
}

void UILeaderBoardPlayerInfoNode::Refresh() {
    if (!item) return;
    FriendNode::Refresh();
    const double secondsAgo =
        static_cast<double>(DateTimeHelper::GetCurrentTimeStamp()) - std::trunc(item->userInfo.lastActiveTs);
    // A last active time ahead of the clock gives a negative age: 1000 - 1200 is -200, which is
    // shown as 0.
    lastLoginTimeText->text = LastActiveText(static_cast<int64_t>(std::clamp<double>(secondsAgo, 0, INT32_MAX)));
    ShowChannel(item->userInfo.channel, *channelBG, *channelText);
}

std::vector<FriendNode::ItemPtr> FriendsByScore() {
    std::vector<FriendNode::ItemPtr> friends;
    for (const FriendData& entry : GlobalGameController::GetInstance()->userFriendList)
        friends.push_back(std::make_shared<FriendData>(entry));
    // The sort is stable, so equal scores keep their order: 50, 80, 50 becomes 80, the first 50,
    // the second 50.
    std::ranges::stable_sort(friends, std::greater(),
                             [](const auto& entry) { return entry->userInfo.channelScoreWeekly; });
    return friends;
}

void ShowChannel(const std::string& key, Image& badge, Label& name) {
    const auto channel = User::GetUserChannel(key);
    const std::string sprite = GameSettings::GetInstance()->sharedChannelSettings.GetChannelSprite(
        DataChannel::GetChannelIndexForChannel(key) + 1);
    // An unknown key clears both badge and name, so no earlier channel stays on the cell.
    badge.sprite = channel ? Sprite::Named(sprite) : Sprite();
    name.text = channel ? DataTexts::GetTextForKey(channel->name) : "";
}

}  // namespace glintrove
