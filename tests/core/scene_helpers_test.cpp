/*
 * Checks helpers for ordering siblings, for finding overlapping colliders and for vector
 * arithmetic. The scene tests build small object trees in the engine, while the vector tests are
 * pure calculation.
 */
#include "core/scene_helpers.h"

#include <gmock/gmock.h>

#include "core/vector_extensions.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

using SceneHelpersTest = EngineTest;

TEST_F(SceneHelpersTest, ArrangesSiblingsFromEitherSide) {
    struct Case {
        void (*arrange)(Object&, const Object&);
        const char *moved, *target, *order;
    };
    // The conditional forms leave the order alone when it already fits, as b is before e. A target
    // under another parent, the nephew below "a", changes nothing either.
    for (const Case& test :
         {Case{ArrangeToBefore, "b", "e", "acdbe"}, Case{ArrangeToBefore, "e", "b", "aebcd"},
          Case{ArrangeToAfter, "b", "e", "acdeb"}, Case{ArrangeToAfter, "e", "b", "abecd"},
          Case{ArrangeToBeforeIfAfter, "b", "e", "abcde"}, Case{ArrangeToAfterIfBefore, "e", "b", "abcde"},
          Case{ArrangeToBefore, "d", "nephew", "abcde"}}) {
        Object& parent = Object::Create("parent");
        for (const char* name : {"a", "b", "c", "d", "e"}) Object::Create(name, &parent);
        Object::Create("nephew", &parent.Child(0));
        test.arrange(*parent.Find(test.moved), *parent.Find(test.target));

        std::string order;
        for (const Ref<Object>& child : parent.Children()) order += child->name;
        EXPECT_EQ(order, test.order);
    }
}

TEST_F(SceneHelpersTest, FindsOverlapsByComponentAndTag) {
    const auto circle = [](float x, const char* tag) -> CircleCollider& {
        // Two circles of radius 10 overlap when their centers are less than 20 apart, so those at
        // 15 and -15 touch the probe at 0 but not each other.
        return Instantiate(Make<CircleCollider>().Set(&CircleCollider::radius, 10).At(x, 0).Tagged(tag));
    };
    const CircleCollider& probe = circle(0, "piece");
    CircleCollider& near = circle(15, "piece");
    circle(-15, "mark");
    const CircleCollider& far = circle(980, "piece");
    // The probe itself is not among the results.
    EXPECT_EQ(GetOverlapColliders(probe).size(), 2U);
    EXPECT_THAT(GetOverlapColliders<CircleCollider>(probe, "piece"), testing::ElementsAre(&near));
    EXPECT_THAT(GetOverlapColliders<BoxCollider>(probe), testing::IsEmpty());
    EXPECT_FALSE(IsInView(far));
    EXPECT_TRUE(IsInView(Vec2(0, 5)));
}

TEST(VectorExtensions, KeepSignsAndTurnTheRightWay) {
    // Zero counts as positive, NaN as negative.
    EXPECT_EQ(ToOneSigned({0, -0.5, NAN}), Vec3(1, -1, -1));
    EXPECT_EQ(Pow(Vec2(-3, 2), 2), Vec2(-9, 4));
    // The arguments are direction, point and a point on the line. The direction has length 2, so
    // without scaling it to 1 the result would land at x = 17, not 5.
    EXPECT_EQ(NearestPointOnLine({2, 0, 0}, {5, 7, 0}, {1, 1, 0}), Vec3(5, 1, 0));
    EXPECT_FLOAT_EQ(AngleSigned({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -PI / 2);
    // The 2D angle runs clockwise from 0 to a full turn, so a quarter turn to the left is three
    // quarters.
    EXPECT_FLOAT_EQ(AngleSigned2D({1, 0}, {0, 1}), 3 * PI / 2);
}

}  // namespace
}  // namespace glintrove
