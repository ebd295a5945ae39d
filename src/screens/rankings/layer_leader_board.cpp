/*
 * Keeps the leaderboard's tabs in step by turning the lower rows back to their first tab whenever
 * a row above changes.
 */
#include "screens/rankings/layer_leader_board.h"

#include "engine/widgets/toggle.h"

namespace glintrove {

void LayerLeaderBoard::OnSpawned() {
    UILayer::OnSpawned();
    tabs.at("global")->SetOn(true);
    OnAreaTap();
}

void LayerLeaderBoard::OnAreaTap() {
    tabs.at("channelScore")->SetOn(true);
    // Called directly, so that the periods are reset even if the tab was on already.
    OnTypeTap("channelScore");
}

void LayerLeaderBoard::OnTypeTap(const std::string& type) {
    tabs.at("overall")->SetOn(true);
    const bool hasPeriods = type != "channelScore" && type != "correctRatio";
    for (const char* period : {"monthly", "weekly", "today"}) tabs.at(period)->SetActive(hasPeriods);
}

}  // namespace glintrove
