#pragma once

#include <memory>

#include "data/tables/data_characters.h"

namespace glintrove {

/// The row that takes a character from `level` to the next; null at its top level and for an unknown character.
std::shared_ptr<const DataCharacterLevel> NextCharacterLevel(std::string_view characterId, int64_t level);

/// 0 for an unknown character.
int64_t TopCharacterLevel(std::string_view characterId);

/// The coins offered for the shards of every owned character that cannot use any more.
int32_t ExcessCharacterShardCoins();

}  // namespace glintrove
