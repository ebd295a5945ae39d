/*
 * Fills one ranking line from its item: badge or number, points, name and portrait. The same cell
 * serves the list and, through ShowOwn, the player's own line.
 */
#include "screens/rankings/ranking_node.h"

#include <fmt/format.h>

#include "core/string_extensions.h"
#include "data/config/character_settings.h"
#include "data/player/social_records.h"
#include "data/player/user.h"
#include "data/stored_items.h"
#include "engine/text/rich_text.h"
#include "screens/friends/player_portrait.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr int LAST_NUMBERED_RANK = 1000;

std::string RankText(int rank) {
    if (rank == 0) return "-";
    // 1000 is still printed as a number; 1001 becomes "1000+".
    return rank > LAST_NUMBERED_RANK ? "1000+" : std::to_string(rank);
}

}  // namespace

void RankingNode::Refresh() {
    if (!item) return;
    // Sets every badge, not just the matching one, since a cell that showed rank 1 may now show
    // rank 2.
    for (int badge = 0; badge < std::ssize(rankingList); ++badge)
        rankingList[badge]->SetActive(item->rank == badge + 1);
    // The number shows just when no badge does: for rank 0, as "-", and from 4 on.
    ranking->SetActive(item->rank < 1 || item->rank > std::ssize(rankingList));
    ranking->text = RankText(item->rank);
    score->text = fmt::format("{:.7G}", item->progress);

    const auto user = User::Current();
    // The local player's name and character come from User, so this line needs no stored profile.
    const bool isOwn = std::to_string(item->userId) == user->id;
    card->color = isOwn ? Theme::SUN : WHITE;
    if (isOwn) {
        playerName->text = Literal(user->name);
        portrait->Show(user->character ? user->character->id : "");
        return;
    }
    const auto profile = Stored<UserInfo>(StoreKey::UserInfo(item->userId));
    playerName->text = Literal(profile ? profile->name : item->name);
    portrait->Show(profile ? profile->characterId : item->characterId);
}

void RankingNode::ShowOwn(int rank, float progress) {
    SetActive(true);
    SetItem(std::make_shared<RankingLine>(RankingLine{rank, ParseInt64(User::Current()->id).value_or(0), progress}));
}

}  // namespace glintrove
