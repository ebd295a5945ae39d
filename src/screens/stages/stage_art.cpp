/*
 * Picks the sprites for a map's badge and for a stage's earned and missing stars.
 */
#include "screens/stages/stage_art.h"

#include "data/config/game_settings.h"
#include "engine/widgets/image.h"
#include "screens/stages/stage_rules.h"

namespace glintrove {

Sprite MapBadge(int map) {
    return Sprite::Named(GameSettings::GetInstance()->sharedChannelSettings.GetChannelSprite(map));
}

void ShowStars(const std::vector<Ref<Image>>& stars, const DataStage& stage) {
    const char* earned = stage.level == NORMAL_LEVEL ? "kit/star" : "stages/star_extra";
    const auto lit = LitStars(StarMaskOf(stage));
    // `at` throws if the list holds fewer than three images; any beyond the third keep their
    // sprite.
    for (size_t i = 0; i < lit.size(); ++i) stars.at(i)->sprite = Sprite::Named(lit[i] ? earned : "kit/star_empty");
}

}  // namespace glintrove
