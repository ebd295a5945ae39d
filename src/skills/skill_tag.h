#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Image;
class Label;

/// Announces that a character's skill or a collection's bonus has acted: it pops up, stays a moment and is gone.
class SkillTag final : public Component {
public:
    static Node View(SkillTag& tag);

    /// In the colour of the skill's character. A tag for an unknown skill goes at once.
    void SetNormalTagBySkillID(const std::string& charSkillID);
    /// For "original", "outfit_a" or "outfit_b".
    void SetSpeicialTagBySkillID(const std::string& group);

private:
    Routine Show(Color color, std::string textKey);

    Ref<Image> background;
    Ref<Label> text;
};

}  // namespace glintrove
