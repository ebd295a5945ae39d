/*
 * Sets the defeated character beside the count-down and the gem balance, above the video and gem
 * buttons. The canvas group covers the whole dialog, so a running video can block all its buttons
 * at once.
 */
#include "screens/dialogs/dialog_parts.h"
#include "screens/dialogs/layer_continue.h"

namespace glintrove {

Node LayerContinue::View(LayerContinue& layer) {
    const Node figure =
        Group(Glow(Theme::LILAC, 460), Group().Scale(0.52F).At(0, -150).Bind(layer.characterDefeatIconParent))
            .Size(360, 340);
    // The fixed height keeps the balance in place when the label changes between count-down and
    // message.
    const Node facts = Column(16, Paragraph({}, 440).Height(200).Bind(FIELD(layer.timerText)),
                              PriceTag("icons/gem", Heading().Bind(FIELD(layer.diamondCountText))));
    // The icon is bound separately, so it can be hidden when the button merely confirms.
    const auto confirm = TextButton(Tone::Gold, Icon("icons/gem", 64).Bind(layer.confirmButtonDiamondIcon),
                                    Outlined().Bind(FIELD(layer.buttonText)));
    return Dialog(Title().Bind(FIELD(layer.titleText)),
                  Column(32, Row(Theme::GAP, figure, facts),
                         Row(Theme::GAP, WatchAdButton(layer.watchAdButton).OnTap(layer, &LayerContinue::OnWatchAd),
                             confirm.Named("confirmButton").OnTap(layer, &LayerContinue::OnConfirmTap))),
                  {DismissButton(layer)})
        .With<CanvasGroup>()
        .Bind(layer.canvasGroup);
}

}  // namespace glintrove
