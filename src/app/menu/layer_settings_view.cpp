/*
 * Lays out the settings dialog as a grid of two columns: two switches, then four buttons that each
 * open a further screen. The spawners of those screens are made first, because the buttons need
 * them, and are added after the dialog so that the opened screens lie over it.
 */
#include "app/menu/layer_settings.h"
#include "app/menu/layer_social_network.h"
#include "screens/account/layer_insert_transfer_code.h"
#include "screens/account/layer_language.h"
#include "screens/account/layer_link_device.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

constexpr float CELL_WIDTH = 470;

// The toggle comes in already bound, and the row only places it. The heading is 170 wide around
// -36 and so ends at 49; a longer text has to fit that width to stay clear of the toggle at 138.
Node SwitchRow(const std::string& icon, const Words& words, Node toggle) {
    return Well()
        .Size(CELL_WIDTH, 124)
        .Add(Icon(icon, 72).At(-174, 0), Flush(LEFT, Heading(words)).Size(170, 60).At(-36, 0), toggle.At(138, 0));
}

/// A button that opens the screen of `spawner`.
NodeOf<Button> Opener(NodeOf<Button> button, NodeOf<UISpawner> spawner) {
    // The button keeps a reference to the spawner, so the spawner must be added to the same tree,
    // as View does at its end.
    return button.Size(CELL_WIDTH, 130).OnTap(*spawner, &UISpawner::StartSpawnNodeAndActivate);
}

}  // namespace

Node LayerSettings::View(LayerSettings& layer) {
    const auto social = Spawner<LayerSocialNetwork>();
    const auto language = Spawner<LayerLanguage>();
    const auto linkDevice = Spawner<LayerLinkDevice>();
    const auto transferCode = Spawner<LayerInsertTransferCode>();
    // Both switches call the same handler, since ApplyVolumes reads the two together.
    return Dialog(
               Title("option_title"),
               Grid(2, Theme::GAP,
                    SwitchRow("icons/speaker", "option_sound",
                              Switch().Bind(FIELD(layer.toggleSFX)).OnChange(layer, &LayerSettings::ApplyVolumes)),
                    SwitchRow("icons/music", "option_music",
                              Switch().Bind(FIELD(layer.toggleBGM)).OnChange(layer, &LayerSettings::ApplyVolumes)),
                    Opener(TextButton(Tone::Gold, Icon("icons/friends", 72).Bind(FIELD(layer.socialImage)),
                                      Outlined().Bind(FIELD(layer.linkText))),
                           social)
                        .Named("socialButton"),
                    Opener(TextButton(Tone::Green, "icons/globe", "language_title"), language).Named("languageButton"),
                    Opener(TextButton(Tone::Violet, "icons/key", "transfer_title"), linkDevice)
                        .Named("linkDeviceButton"),
                    Opener(TextButton(Tone::Violet, "icons/pencil", "transfer_enter_code"), transferCode)
                        .Named("transferCodeButton")),
               {CloseButton().Named("closeButton").OnTap(layer, &UILayer::Close)})
        .Add(social, language, linkDevice, transferCode);
}

}  // namespace glintrove
