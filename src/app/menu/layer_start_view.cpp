/*
 * Builds the sign-in screen as one tree with two panels, the login choices and the new account
 * form, on a shared blocker. Bind stores the nodes that the layer changes later in its fields, and
 * taps lead back into its methods. Both panels exist from the start, so switching between them
 * needs no rebuilding.
 */
#include "app/menu/layer_start.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

// The selection frame comes from the caller, since each card binds its own to a different field.
// It is added last, so it lies over the icon and the words.
NodeOf<Button> GenderCard(const std::string& icon, const Words& words, Node selection) {
    return Tappable(Card().Size(230, 220).Add(Icon(icon, 120).At(0, 30), Text(words).At(0, -62), selection));
}

// Starts without text but with a fixed size, for a message that is filled in later through the
// bound label.
NodeOf<Label> ErrorLine() {
    return Text({}, 32, Theme::ROSE).Size(760, 44);
}

}  // namespace

Node LayerStart::View(LayerStart& layer) {
    layer.ignoreBackButton = true;
    const auto loginOptions =
        TitledPanel(Title("start_welcome"), Column(16, Text("start_choose_login"),
                                                   Row(Theme::GAP,
                                                       TextButton(Tone::Green, "icons/sparkles", "start_guest")
                                                           .Size(440, 130)
                                                           .Named("guestButton")
                                                           .OnTap(layer, &LayerStart::ShowNewAccountOptions),
                                                       TextButton(Tone::Gold, "icons/friends", "start_social")
                                                           .Size(440, 130)
                                                           .Named("socialButton")
                                                           .OnTap(layer, &LayerStart::OnSocialTap)),
                                                   ErrorLine().Bind(FIELD(layer.loginErrorMessage))));
    // The gender cards use lambdas because their handler needs an argument, while the other
    // buttons pass the method itself.
    const auto newAccount = Dialog(
        Title("start_new_account"),
        Column(Theme::GAP, TextField("start_name_hint", 0).Bind(FIELD(layer.playerNameInputField)),
               Row(40,
                   GenderCard("icons/boy", "start_male", Frame(Theme::LEAF).Bind(FIELD(layer.selectionBorder1)))
                       .Named("maleButton")
                       .OnTap(layer, [&layer] { layer.OnGenderTap(Gender::Male); }),
                   GenderCard("icons/girl", "start_female", Frame(Theme::LEAF).Bind(FIELD(layer.selectionBorder2)))
                       .Named("femaleButton")
                       .OnTap(layer, [&layer] { layer.OnGenderTap(Gender::Female); })),
               ErrorLine().Bind(FIELD(layer.newAccountErrorMessage)),
               Row(Theme::GAP,
                   TextButton(Tone::Blue, "kit/arrow_left", "start_back")
                       .Named("backButton")
                       .OnTap(layer, &LayerStart::HideNewAccountOptions),
                   PrimaryButton("start_play").Named("registerButton").OnTap(layer, &LayerStart::OnPlayTap))));
    // The canvas group sits on the blocker, the root of the tree, so its alpha covers both panels
    // at once.
    return Blocker()
        .With<CanvasGroup>()
        .Bind(layer.canvasGroup)
        .Add(Popping(loginOptions).At(0, -296).Bind(FIELD(layer.loginOptionsContent)),
             newAccount.Bind(FIELD(layer.newAccountContent)));
}

}  // namespace glintrove
