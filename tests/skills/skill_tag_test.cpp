/*
 * Checks that each collection's bonus has a text of its own, since a missing one would leave its
 * key, such as "outfit_a_effect", on the screen.
 */
#include "skills/skill_tag.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace glintrove {
namespace {

using SkillTagTest = EngineTest;

TEST_F(SkillTagTest, EachCollectionsTagSaysItsBonusInWords) {
    for (const std::string group : {"original", "outfit_a", "outfit_b"}) {
        Instantiate(Compose<SkillTag>()).SetSpeicialTagBySkillID(group);
        Frames();
        EXPECT_THAT(Robot::FindByText(group + "_effect"), testing::IsEmpty()) << group;
    }
}

}  // namespace
}  // namespace glintrove
