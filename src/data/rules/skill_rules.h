#pragma once

#include <string>
#include <vector>

namespace glintrove {

/// The equipped skills after `skillId` (empty for none) has gone into a slot. It leaves any other slot that it had,
/// and later skills move up into empty ones.
std::vector<std::string> WithSkillInSlot(std::vector<std::string> equipped, size_t slot, const std::string& skillId);

/// The coins offered for the shards of every owned skill that cannot use any more.
int32_t ExcessSkillShardCoins();

}  // namespace glintrove
