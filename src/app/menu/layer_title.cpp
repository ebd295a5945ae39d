/*
 * Shows the title picture in the player's language over a progress bar, with two logo sheets that
 * can play on top first. Spawning loads the backdrop, resets the sheets and settles the language,
 * which also picks the title picture. PlayLogo then uncovers the title sheet by sheet, and
 * UpdateStatus feeds the bar. Despawning empties the pictures, so a pooled layer depends on
 * OnSpawned to fill them again.
 */
#include "app/menu/layer_title.h"

#include "app/menu/game_menu_ui_manager.h"
#include "core/platform_services.h"
#include "core/routines/component_routines.h"
#include "data/tables/data_texts.h"
#include "engine/assets/preferences.h"
#include "server/localization/localization_manager.h"
#include "server/sound/sound_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node LayerTitle::View(LayerTitle& layer) {
    layer.ignoreBackButton = true;
    // Later children lie on top: the licensor sheet covers the maker sheet, and both cover the
    // title and the bar. PlayLogo relies on this order.
    return Blocker().Add(Picture().Fill().Set(&Image::isOpaque, true).Bind(FIELD(layer.backdropImage)),
                         Bobbing(Picture().Size(1240, 420).At(0, 230).Bind(FIELD(layer.titleImage)), {0, 8}, 3),
                         ProgressBar(BarFill(Theme::SUN).Bind(FIELD(layer.progressBarMask)))
                             .Size(900, 52)
                             .At(0, -392)
                             .Add(Outlined({}, 34).Bind(FIELD(layer.processText))),
                         Outlined({}, 40).Size(1600, 60).At(0, -466).Bind(FIELD(layer.statusText)),
                         Solid(Theme::NIGHT)
                             .Add(Picture().Bind(FIELD(layer.makerLogoImage)))
                             .With<CanvasGroup>()
                             .Bind(FIELD(layer.makerLogoGroup)),
                         Solid(Theme::CREAM)
                             .Add(Picture().Bind(FIELD(layer.licensorLogoImage)))
                             .With<CanvasGroup>()
                             .Bind(FIELD(layer.licensorLogoGroup)));
}

void LayerTitle::OnSpawned() {
    UILayer::OnSpawned();
    backdropImage->sprite = Sprite::Named("title/backdrop");
    // Only the logo starts transparent, not its sheet, so that it can fade in on the plain cream
    // colour.
    licensorLogoImage->color = WHITE.WithA(0);
    // PlayLogo leaves both groups at alpha 0, so a layer from the pool needs them opaque again.
    // They stay inactive unless the logos are played.
    for (CanvasGroup* group : {licensorLogoGroup, makerLogoGroup}) {
        group->alpha = 1;
        group->SetActive(false);
    }
    DetectLanguage();
}

void LayerTitle::OnDespawned() {
    UILayer::OnDespawned();
    // Let go of at the end of the frame, so that a title shown again at once, as one start-up state hands over to the
    // next, does not decode its pictures afresh.
    std::vector<Sprite> shown;
    for (Image* image : {backdropImage, titleImage, licensorLogoImage, makerLogoImage})
        shown.push_back(std::exchange(image->sprite, {}));
    // The lambda's copy keeps the sprites alive until it has run. Without a menu they go when this
    // method returns.
    if (GameMenuUIManager* menu = GameMenuUIManager::Instance()) RunAfterFrame(menu, [shown] {});
}

// A stored preference wins, and the device language counts only when none is stored. Anything but
// the two Chinese variants ends as English: a stored English stays English on a Chinese device,
// and so does an unknown value. The result is set for the texts but not written back to the
// preferences.
void LayerTitle::DetectLanguage() {
    std::string language = Shared<Preferences>().GetString(Language::PREFERENCE);
    const SystemLanguage device = Shared<PlatformServices>().device.language;
    if (language.empty() && device == SystemLanguage::ChineseTraditional) language = Language::TRADITIONAL_CHINESE;
    if (language.empty() && device == SystemLanguage::ChineseSimplified) language = Language::SIMPLIFIED_CHINESE;

    if (language == Language::TRADITIONAL_CHINESE) {
        titleImage->sprite = Sprite::Named("title/title_tc");
    } else if (language == Language::SIMPLIFIED_CHINESE) {
        titleImage->sprite = Sprite::Named("title/title_sc");
    } else {
        titleImage->sprite = Sprite::Named("title/title_en");
        language = Language::ENGLISH;
    }
    DataTexts::SetCurrentLanguage(language);
}

// Both sheets go up together, with the maker's hidden beneath. When the licensor's sheet fades,
// the maker's logo is already there, and its own fade uncovers the title. The steps take 1 + 2 + 1
// + 1 + 2 + 1 = 8 seconds.
Routine LayerTitle::PlayLogo() {
    for (auto [image, name] :
         {std::pair{licensorLogoImage, "title/licensor_logo"}, {makerLogoImage, "title/maker_logo"}}) {
        image->sprite = Sprite::Named(name);
        // The native size comes from the sprite, so the sprite has to be set first.
        image->SetNativeSize();
    }
    licensorLogoGroup->SetActive(true);
    makerLogoGroup->SetActive(true);
    co_await licensorLogoImage->FadeTo(1, 1);
    co_await Seconds(2);
    co_await licensorLogoImage->FadeTo(0, 1);
    co_await licensorLogoGroup->FadeTo(0, 1);
    licensorLogoGroup->SetActive(false);
    co_await Seconds(2);
    co_await makerLogoGroup->FadeTo(0, 1);
    makerLogoGroup->SetActive(false);
    licensorLogoImage->sprite = makerLogoImage->sprite = {};
    SoundManager::Play("Wumbles Title");
}

void LayerTitle::UpdateStatus(float progress, const std::string& status) {
    statusText->text = status;
    // The number is not rounded: 42.5 reads "42.5%" and fills 0.425 of the bar.
    processText->text = fmt::format("{}%", progress);
    progressBarMask->fillAmount = progress / 100;
}

}  // namespace glintrove
