/*
 * Redraws labels and images from the current texts and language: on enabling, if the database is
 * ready, and on each event of the component's kind. Awake registers the handler, so a component
 * that wakes while there is no manager gets no events.
 */
#include "server/localization/localization_ui.h"

#include "data/tables/data_texts.h"
#include "engine/assets/asset_bundle_manager.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace glintrove {

void LocalizationUI::Awake() {
    if (auto* manager = LocalizationManager::GetInstance())
        manager->ListenLocalizationEvent(kind, {this, &LocalizationUI::Redraw});
}

void LocalizationUI::OnEnable() {
    if (LocalizationManager::LocalizationReady()) Redraw();
}

void LocalizationText::UpdateText() {
    Label* label = Get<Label>();
    if (label && !textID.empty()) label->text = DataTexts::GetTextForKey(textID);
}

Routine LocalizationImage::UpdateImage() {
    constexpr const char* BUNDLE = "banners";
    if (imageID.empty() || !Get<Image>()) co_return;

    auto& bundles = Shared<AssetBundleManager>();
    // An imageID of "shop" with the language "en" asks for "shop_en".
    const AssetLoad load = bundles.LoadAssetAsync(BUNDLE, imageID + "_" + DataTexts::CurrentLanguage());
    // The load holds the bundle by itself, so the count is right even when this routine is ended early.
    bundles.UnloadAssetBundle(BUNDLE);
    co_await load;
    if (const Sprite sprite = load.AsSprite()) Get<Image>()->sprite = sprite;
}

}  // namespace glintrove
