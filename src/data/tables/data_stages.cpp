#include "data/tables/data_stages.h"

namespace glintrove {

MemberList DataStage::Members() {
    return {{"id", id},
            {"asset_key", assetKey},
            {"name", name},
            {"type", type},
            {"map", map},
            {"level", level},
            {"order", order},
            {"time_limit", timeLimit},
            {"prerequisite", prerequisite},
            {"reward", reward}};
}

MemberList DataStages::Members() {
    return {{"items", items}};
}

MemberList DataStageStar::Members() {
    return {{"stage_id", stageId},
            {"star", star},
            {"description", description},
            {"prerequisite", prerequisite},
            {"reward", reward}};
}

MemberList DataStageStars::Members() {
    return {{"items", items}};
}

}  // namespace glintrove
