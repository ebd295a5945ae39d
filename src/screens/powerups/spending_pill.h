#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class LabelValueChanger;

/// For views: a counting balance between its icon and a button that leads to more.
Node SpendingPill(const std::string& icon, Ref<LabelValueChanger>& figure, Callback<> onAdd);

}  // namespace glintrove
