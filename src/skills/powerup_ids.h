/*
 * Names the ids that key the controller table; a power-up whose settings carry an id that is not
 * in that table gets the plain base controller, without any error.
 */
#pragma once

namespace glintrove::PowerupId {

constexpr const char* QUICK_BONUS = "PupA001";
constexpr const char* COMBO_BONUS = "PupA003";
constexpr const char* WRONG_TAP_REDUCTION = "PupA004";
constexpr const char* ABSORB = "PupA007";
constexpr const char* INCREASE_COOLDOWN = "PupA008";
constexpr const char* FLIP = "PupB001";
constexpr const char* CARS = "PupB002";
constexpr const char* PAINT = "PupB003";
constexpr const char* LOCK = "PupB004";
constexpr const char* HINT = "PupB005";
constexpr const char* GUARD = "PupB007";
constexpr const char* REFLECTION = "PupB008";

}  // namespace glintrove::PowerupId
