#pragma once

#include <string>

namespace glintrove {

// From the skill's client settings where it has some, else from its row of the table; empty for an unknown skill.

std::string SkillName(const std::string& skillId);
std::string SkillIcon(const std::string& skillId);
std::string SkillBackground(const std::string& skillId);
std::string SkillTextAt(const std::string& skillId, int64_t level);

}  // namespace glintrove
