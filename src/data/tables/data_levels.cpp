/*
 * Names the fields of the player level table; it holds no lookup.
 */
#include "data/tables/data_levels.h"

namespace glintrove {

MemberList DataLevel::Members() {
    return {{"level", level}, {"exp", exp}};
}

MemberList DataLevels::Members() {
    return {{"items", items}};
}

}  // namespace glintrove
