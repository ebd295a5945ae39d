#pragma once

#include <optional>

#include "data/config/character_settings.h"

namespace glintrove {

/// The asset "CharacterList".
struct CharacterList : Record {
    std::vector<CharacterSettings> list;

    /// The list in the bundle "character_list", with each character's art attached; none when it is not there.
    static std::optional<CharacterList> Load(const std::shared_ptr<const AssetBundle>& bundle);

    MemberList Members() override;
};

}  // namespace glintrove
