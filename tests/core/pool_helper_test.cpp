/*
 * Takes instances from the object pool and gives them back through PoolHelper, at once, after a
 * delay, or when an effect has died out, and checks when an instance counts as in use.
 */
#include "core/pool_helper.h"

#include "engine/animation/particle_system.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

using PoolHelperTest = EngineTest;

Template<> Icon() {
    return {"icon", [] { return Group().At(0, 2); }};
}

TEST_F(PoolHelperTest, KeepsTemplatesOfOneNameApart) {
    // The two templates share a name but are separate, so an idle instance of the first must not
    // serve the second.
    const Template<> first = Icon();
    const Template<> second = Icon();
    Object* idle = PoolHelper::QuickSpawn(PoolType::UI, first);
    PoolHelper::QuickDespawn(PoolType::UI, idle);

    const Object* other = PoolHelper::QuickSpawn(PoolType::UI, second);
    EXPECT_NE(other, idle);
    EXPECT_EQ(other->name, "icon(Repeated)");
    EXPECT_EQ(PoolHelper::QuickSpawn(PoolType::UI, first), idle);
    EXPECT_EQ(PoolHelper::QuickSpawn(PoolType::UI, second)->name, "icon(Repeated)");
    EXPECT_EQ(PoolHelper::QuickSpawn(Template<>()), nullptr);
}

TEST_F(PoolHelperTest, GivesBackAHiddenInstanceAndADelayedOneAndNoneTwice) {
    const Template<> icon = Icon();
    Object* instance = PoolHelper::QuickSpawn(icon, &Instantiate(Group().At(10, 0)));
    // The parent's offset (10, 0) and the template's own (0, 2) add up.
    EXPECT_EQ(instance->CanvasPosition(), Vec2(10, 2));
    instance->SetActive(false);
    PoolHelper::QuickDespawn(instance);
    // The second return must do nothing.
    PoolHelper::QuickDespawn(instance);
    EXPECT_FALSE(instance->IsActive());

    ASSERT_EQ(PoolHelper::QuickSpawn(icon), instance);
    PoolHelper::QuickDespawn(instance, 0.5F);
    // At 60 frames a second the delay of 0.5 s is 30 frames, so 28 is just before it and 32 just
    // after.
    Frames(28);
    EXPECT_TRUE(instance->IsActive());
    Frames(4);
    EXPECT_FALSE(Pool::IsInUse(*instance));
}

TEST_F(PoolHelperTest, AnEffectReturnsByItselfEachTimeItHasDiedOut) {
    const Template<> puff("puff",
                          [] { return Group(Make<ParticleSystem>(ParticleSettings{.burst = 3, .lifetime = {0.5F}})); });
    // The second round shows that a reused effect is watched again: particles live 0.5 s, about 30
    // frames, between the checks at 25 and 35.
    for (int use = 0; use < 2; ++use) {
        const Object* effect = PoolHelper::QuickSpawnEffect(puff, {});
        Frames(25);
        EXPECT_TRUE(Pool::IsInUse(*effect));
        Frames(10);
        EXPECT_FALSE(Pool::IsInUse(*effect));
    }
}

}  // namespace
}  // namespace glintrove
