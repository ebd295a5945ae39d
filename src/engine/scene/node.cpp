/*
 * Supplies drafts to the node builders and names them after bound fields.
 */
#include "engine/scene/node.h"

#include "engine/scene/world.h"

namespace glintrove {

Object& CreateDraftObject() {
    return Shared<World>().CreateDraft();
}

void NameAfterField(Object& object, std::string_view expression, int index) {
    if (expression.empty() || !object.name.empty()) return;
    // "layer.titleText" gives "titleText"; without a separator, npos + 1 is 0 and keeps the whole.
    object.name = expression.substr(expression.find_last_of(".>") + 1);
    if (index >= 0) object.name += std::to_string(index);
}

}  // namespace glintrove
