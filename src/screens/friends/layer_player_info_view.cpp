/*
 * Builds the profile dialog from two columns, the character with the league on the left and the
 * identity, experience and statistics on the right. Nothing is filled in here: the widgets are
 * bound to the layer's fields, which its Init methods write.
 */
#include "screens/friends/layer_player_info.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

// With the gaps this column is 440 + 60 + 120 + 2 * 16 = 652 high. Facts comes to 140 + 48 + 424 +
// 2 * 20 = 652 as well, so a change of height in one needs the same in the other to keep them
// level.
Node Figure(LayerPlayerInfo& layer) {
    return Column(
        16,
        Plate(Theme::LILAC).Size(400, 440).Add(Glow(WHITE, 400), Group().Fill(16).Bind(layer.characterBannerParent)),
        Heading().Size(400, 60).Bind(FIELD(layer.characterNameText)),
        Well().Size(400, 120).Add(
            Icon({}, 96).Anchor(LEFT).At(16, 0).Bind(layer.channelBG),
            Flush(LEFT, Text().Size(250, 48)).Anchor(LEFT).At(128, 24).Bind(FIELD(layer.channelText)),
            Row(8, Icon("icons/trophy", 40), Text({}, 34, Theme::VIOLET).Bind(FIELD(layer.ratingScoreText)))
                .Anchor(LEFT)
                .At(128, -24)));
}

Node Facts(LayerPlayerInfo& layer) {
    const Node identity = Group(
        Icon("kit/star", 130).Anchor(LEFT).Add(Outlined().At(0, -5).Bind(FIELD(layer.levelText))),
        NameLabel(Flush(LEFT, Text({}, 56))).Size(480, 72).Anchor(LEFT).At(150, 26).Bind(FIELD(layer.playerNameText)),
        Row(10, Icon({}, 40).Bind(layer.playerGenderIcon), Caption().Bind(FIELD(layer.playerIDText)))
            .Anchor(LEFT)
            .At(150, -36),
        IconButton(Tone::Blue, "icons/pencil")
            .Anchor(RIGHT)
            .Bind(FIELD(layer.ownedButton))
            .OnTap(layer, &LayerPlayerInfo::OnRenameTap));
    // Labels and values are two separate multi-line texts in the same well. They share font size
    // and margins so that each value stays on the line of its label.
    const auto column = [](Vec2 side, Color color) { return Flush(side, Text({}, 44, color).Fill({36, 20})); };
    // The experience text is a child of the bar, so switching expBar off hides both.
    return Column(20, identity.Size(760, 140),
                  ProgressBar(BarFill().Bind(layer.playerExpFillImage))
                      .Size(760, 48)
                      .Bind(layer.expBar)
                      .Add(Outlined({}, 32).Bind(FIELD(layer.playerExpText))),
                  Well().Size(760, 424).Add(column(LEFT, Theme::INK).Bind(FIELD(layer.statLabelTextField)),
                                            column(RIGHT, Theme::VIOLET).Bind(FIELD(layer.statTextField))));
}

}  // namespace

Node LayerPlayerInfo::View(LayerPlayerInfo& layer) {
    return Dialog(Title("profile_title"), Row(40, Figure(layer), Facts(layer)),
                  {CloseButton().Named("closeButton").OnTap(layer, &LayerPlayerInfo::Close)});
}

}  // namespace glintrove
