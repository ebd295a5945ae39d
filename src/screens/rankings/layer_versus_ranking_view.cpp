/*
 * Builds the weekly versus screen: the ranking board on the left, and on the right the prize panel
 * above the start button. Binding fills the layer's public references while the tree is built, and
 * texts such as the reward's name and the remaining time start empty for the layer to write. The
 * header buttons close the layer or open another ranking above it, while the start button gets no
 * tap handler here.
 */
#include "screens/friends/player_portrait.h"
#include "screens/rankings/layer_channel_score.h"
#include "screens/rankings/layer_versus_ranking.h"
#include "screens/rankings/layer_world_ranking.h"
#include "screens/rankings/ranking_board.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

/// The shards of the week's character that the places earn.
Node PrizeTiers() {
    // Display text only: changing a tier here changes what the panel says, not what anyone is
    // granted.
    constexpr std::pair<const char*, const char*> TIERS[] = {
        {"1", "×50"}, {"2-3", "×30"}, {"4-10", "×20"}, {"11-100", "×10"}, {"101-1000", "×5"}};
    const auto tier = [&](int index) {
        const auto& [places, shards] = TIERS[index];
        return Well().Size(124, 104).Add(Caption(Verbatim(places)).Size(108, 36).At(0, 26),
                                         Text(Verbatim(shards), 40, Theme::VIOLET).At(0, -18));
    };
    // The count comes from the array, so a new tier needs only a new entry. Five wells of 124 with
    // four gaps of 8 take 652 of the panel's 740.
    return Row(8, Repeat(std::ssize(TIERS), tier));
}

Node Prize(LayerVersusRanking& layer) {
    const auto character = Plate(Theme::VIOLET)
                               .Size(220, 260)
                               .Bind(layer.characterRewardBG)
                               .Add(Compose<PlayerPortrait>().Size(190).At(0, 28).Bind(layer.rewardCharacterIcon),
                                    Outlined({}, 34).Size(200, 48).At(0, -96).Bind(FIELD(layer.rewardNameText)));
    // Beside the character plate this fills the same 652 as the tiers below: 220 + 16 + 416.
    const auto skill =
        Plate(Theme::SAND)
            .Size(416, 260)
            .Bind(layer.characterRewardDetailBG)
            .Add(
                Text({}, 40, Theme::VIOLET).Size(380, 56).At(0, 88).Bind(FIELD(layer.skillNameText)),
                Paragraph({}, 380).Set(&Label::fontSize, 32).Height(160).At(0, -30).Bind(FIELD(layer.skillDetailText)));
    return Panel().Size(740, 700).Add(Column(16, Heading("weekly_prize"), Row(16, character, skill),
                                             Caption("weekly_prize_shards"), PrizeTiers(),
                                             Row(12, Icon("icons/clock", 52), Text().Bind(FIELD(layer.remainTime))))
                                          .At(0, 8));
}

}  // namespace

Node LayerVersusRanking::View(LayerVersusRanking& layer) {
    // The "1" beside the stamina icon is fixed text and follows no setting.
    const auto ok = RaisedButton(Tone::Green, Row(20, Icon("icons/trophy", 84), Title("versus_start"),
                                                  Icon("icons/stamina", 60), Outlined(Verbatim("1"))))
                        .Size(740, 166);
    // The handlers hold the layer by reference, so they are valid only while it lives; the layer
    // is also handed to OnTap for each of them.
    const Node more = Row(16,
                          TextButton(Tone::Violet, "icons/medal", "channels_title")
                              .Size(340, 96)
                              .Named("channelsButton")
                              .OnTap(layer, [&layer] { layer.OpenAbove<LayerChannelScore>(); }),
                          TextButton(Tone::Violet, "icons/crown", "world_ranking_short")
                              .Size(340, 96)
                              .Named("worldButton")
                              .OnTap(layer, [&layer] { layer.OpenAbove<LayerWorldRanking>(); }));
    // The two extra buttons are added to the page itself and not to the group, so that they anchor
    // to the page's top right corner.
    return Page(Title("weekly_ranking_title"),
                BackButton().Named("closeButton").OnTap(layer, &LayerVersusRanking::Close),
                Group(RankingBoard(layer.tableView, layer.remarkText, layer.playerRankingNode).At(-390, 0),
                      Column(24, Prize(layer).Named("prize"), ok.Bind(FIELD(layer.okBtn))).At(550, 0)))
        .Add(more.Anchor(TOP_RIGHT).Height(Theme::HEADER_HEIGHT).At(-28, -2));
}

}  // namespace glintrove
