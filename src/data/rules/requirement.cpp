#include "data/rules/requirement.h"

namespace glintrove {

MemberList Requirement::Members() {
    return {{"credit", credit}, {"coin", coin}, {"stamina", stamina}, {"item", item}};
}

}  // namespace glintrove
