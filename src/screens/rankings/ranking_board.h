#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Label;
class RankingNode;
class TableViewBase;

/// For views: a ranking's list, with the remark that stands in for it and the player's own line below.
Node RankingBoard(Ref<TableViewBase>& tableView, Ref<Label>& remarkText, Ref<RankingNode>& ownLine);

}  // namespace glintrove
