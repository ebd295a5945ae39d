#pragma once

#include <memory>

#include "data/rules/prerequisite.h"
#include "data/rules/reward.h"

namespace glintrove {

/// One solo stage.
struct DataStage : Record {
    std::string id;
    /// The photo's name.
    std::string assetKey;
    std::string name;
    /// "normal"; anything else is a boss stage.
    std::string type;
    std::string map;
    /// The series: 1 normal, 2 special.
    int32_t level = 0;
    int32_t order = 0;
    int32_t timeLimit = 0;
    Prerequisite prerequisite;
    Reward reward;

    bool IsUnLocked() const { return prerequisite.IsMet(); }

    /// "map_7" gives 7, and never less than 1. Throws `JsonError` for an id without a number.
    static int32_t MapIdToIdx(std::string_view mapId);
    static std::string ParseMapId(int32_t number);

    MemberList Members() override;
};

struct DataStages : Record {
    std::vector<DataStage> items;

    static std::shared_ptr<const DataStage> Find(std::string_view id);

    MemberList Members() override;
};

/// The goal for one star of a stage.
struct DataStageStar : Record {
    std::string stageId;
    int32_t star = 0;
    /// The text key of a format that takes the prerequisite's `remainTime`.
    std::string description;
    Prerequisite prerequisite;
    Reward reward;

    MemberList Members() override;
};

struct DataStageStars : Record {
    std::vector<DataStageStar> items;

    MemberList Members() override;
};

}  // namespace glintrove
