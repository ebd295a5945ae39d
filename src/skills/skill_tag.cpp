/*
 * Shows a short-lived tag with a colour and a line of text. The two setters differ only in where
 * they find these; both hand them to Show, which animates the tag and destroys it, so a tag takes
 * one setter call.
 */
#include "skills/skill_tag.h"

#include "data/config/game_settings.h"
#include "data/tables/data_characters.h"
#include "data/tables/data_texts.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node SkillTag::View(SkillTag& tag) {
    return Group(Picture("match/tag").Fill().Bind(FIELD(tag.background)),
                 Icon("icons/sparkles", 52).Anchor(LEFT).At(12, 0),
                 Outlined({}, 34).Fill({66, 8, 20, 8}).Bind(FIELD(tag.text)))
        .Size(340, 68);
}

void SkillTag::SetNormalTagBySkillID(const std::string& charSkillID) {
    const auto skill = DataCharacterSkills::Find(charSkillID);
    if (!skill) return GetObject().Destroy();
    const auto owner = GameSettings::GetInstance()->GetCharacterSettings(skill->characterId);
    StartRoutine(Show(owner ? owner->color_1 : Theme::VIOLET, skill->effectText));
}

void SkillTag::SetSpeicialTagBySkillID(const std::string& group) {
    const Color outfitColor = group == "outfit_a" ? Theme::ROSE : Theme::SUN;
    // "outfit_b" gives the text key "outfit_b_effect" and the last colour, which any other
    // unlisted group would share.
    StartRoutine(Show(group == "original" ? Theme::LEAF : outfitColor, group + "_effect"));
}

Routine SkillTag::Show(Color color, std::string textKey) {
    background->color = color;
    text->text = DataTexts::GetTextForKey(textKey);
    // Keeps the scale the tag was given while hiding it, so that it grows back to that and not to
    // 1.
    const Vec3 originalScale = std::exchange(GetObject().localScale, Vec3(0));
    co_await GetObject().ScaleTo(originalScale, 0.4F).Eased(Ease::OutBack);
    co_await GetObject().ScaleTo(0, 0.2F).Delay(2);
    GetObject().Destroy();
}

}  // namespace glintrove
