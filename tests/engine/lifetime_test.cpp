/*
 * Runs objects, components, scenes and pools through real frames and checks what ended, what
 * survived and in which order. Probe appends each hook call to one shared Trace, and TakeTrace
 * empties it, so a check sees only what came since the last one. Busy hangs several kinds of
 * pending work on one owner and lets a chosen kind end that owner from within its own callback.
 */
#include <gmock/gmock.h>

#include "engine/scene/pool.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "platform/http/http_client.h"
#include "support/engine_test.h"
#include "support/expected_errors.h"

namespace glintrove {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Writes down its hooks.
struct Probe : Component {
    // The inner Probe is hidden and bound to child, but has no child of its own. So the outer one
    // notes "wakes wired" and the inner one plain "wakes", which shows that fields are bound
    // before Awake.
    static Node View(Probe& probe) { return Group(Make<Probe>().Hidden().Bind(FIELD(probe.child))); }

    void Note(const std::string& what) const { Shared<Trace>().push_back(GetObject().name + " " + what); }
    void Awake() override { Note(child ? "wakes wired" : "wakes"); }
    void Start() override { Note("starts"); }
    void OnDisable() override { Note("stops"); }
    void OnDestroy() override { Note("ends"); }
    void OnSpawned() override { Note("spawned"); }
    void OnDespawned() override {
        // The entry is written before the listeners run, so a listener that spawns or despawns
        // adds its own entries after this one.
        Note("despawned");
        onDespawned();
    }

    Ref<Probe> child;
    Event<> onDespawned;
};

class Lifetime : public EngineTest {
protected:
    // Hands over the entries and leaves an empty trace behind.
    static Trace TakeTrace() { return std::exchange(Shared<Trace>(), {}); }
};

TEST_F(Lifetime, ComponentsWakeAtOnceButStartOnlyWhileActive) {
    const Ref<Probe> probe = &Instantiate(Compose<Probe>());
    EXPECT_THAT(TakeTrace(), ElementsAre("Probe wakes wired", "child wakes"));
    // The second frame gives the hidden child another chance to start; only its parent may.
    Frames(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("Probe starts"));

    probe->child->SetActive(true);
    Frames();
    // Destroy takes effect in the next frame, so the reference still holds right after the call.
    probe->GetObject().Destroy();
    EXPECT_TRUE(probe);
    Frames();
    EXPECT_FALSE(probe);
    // Both objects stop before either ends, and the parent goes first each time.
    EXPECT_THAT(TakeTrace(), ElementsAre("child starts", "Probe stops", "child stops", "Probe ends", "child ends"));
    EXPECT_THROW(probe->Note("is gone"), std::logic_error);
}

TEST_F(Lifetime, OnlyKeptRootsOutliveAScene) {
    World& world = Shared<World>();
    world.AddScene("Next", [] { return std::vector{Group().Named("new")}; });
    const Ref<Object> kept = &Object::Create("kept"), plain = &Object::Create("plain");
    // A child of plain: keeping it has no effect, because it goes down with its root.
    const Ref<Object> nested = &Object::Create("nested", plain);
    kept->KeepAcrossScenes();
    nested->KeepAcrossScenes();

    world.LoadScene("Next");
    // LoadScene waits for the next frame as well, so the old scene is still there.
    EXPECT_TRUE(plain);
    Frames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(plain || nested);
    EXPECT_TRUE(world.FindNamed("new"));
}

/// Has a routine, a tween, a listener and a request pending, each of which counts its calls.
struct Busy : Component {
    enum class Source { Routine, Tween, Listener, Request };

    Routine Tick() {
        // Too long for a string's inner buffer, so it holds heap memory that is released only when
        // the suspended routine's frame is destroyed.
        const std::string local(100, 'x');
        for (;;) {
            co_await NextFrame();
            Called(Source::Routine);
        }
    }

    void Called(Source source) {
        // Counts before calling end, which may destroy this component.
        ++*calls;
        if (source == fatalSource) end(GetObject());
    }

    Source fatalSource{};
    std::function<void(Object&)> end;
    // Points to a count in the test, which can still be read when the component is gone.
    int* calls = nullptr;
};

TEST_F(Lifetime, PendingWorkLapsesWithItsOwnerWhicheverPartOfItEndsTheOwner) {
    Shared<World>().AddScene("Empty", [] { return std::vector<Node>(); });
    // Three endings times four sources make twelve runs. The member functions fit the signature
    // because std::function calls them on the Object it is given.
    const std::function<void(Object&)> endings[] = {&Object::Destroy, &Object::DestroyNow,
                                                    [](Object&) { Shared<World>().LoadScene("Empty"); }};
    for (const auto& ending : endings) {
        for (const auto source :
             {Busy::Source::Routine, Busy::Source::Tween, Busy::Source::Listener, Busy::Source::Request}) {
            int calls = 0;
            Event<> event;
            Busy* const busy = &Object::Create("busy").Add<Busy>();
            // Turns false when the component ends; the raw pointer does not tell.
            const Ref<Busy> watched = busy;
            busy->fatalSource = source;
            busy->end = ending;
            busy->calls = &calls;
            busy->StartRoutine(busy->Tick());
            // With a duration of 1000 the tween cannot finish within the waits below, so only the
            // owner's end can stop it.
            busy->GetObject().MoveXTo(1, 1000).OnUpdate({busy, [busy] { busy->Called(Busy::Source::Tween); }});
            // With two of each, one can end the owner while its twin is still due.
            for (int twice = 0; twice < 2; ++twice) {
                event.Add({busy, [busy] { busy->Called(Busy::Source::Listener); }});
                const Callback<> onReply{busy, [busy] { busy->Called(Busy::Source::Request); }};
                // The reply is ignored, so a failed request counts as a call too.
                Shared<HttpClient>().Send({.url = "https://127.0.0.1:1/"}, [onReply](const auto&) { onReply(); });
            }

            const auto isGone = [&] {
                // Raised at each poll: first this lets a listener end the owner, later it tries
                // listeners whose owner is gone.
                event();
                return !watched;
            };
            ASSERT_TRUE(robot.StepUntil(isGone, 30));
            const int callsWhenGone = calls;
            // Goes on raising the event until the engine has nothing left to do, so late work gets
            // its chance to change the count.
            ASSERT_TRUE(robot.StepUntil([&] { return isGone() && !engine.IsBusy(); }, 30));
            Frames(2);
            EXPECT_EQ(calls, callsWhenGone);
        }
    }
}

TEST_F(Lifetime, AnExceptionEndsOneCallbackAndNamesItsOwner) {
    // The component and its object are both called Probe, hence the name twice.
    const ExpectedError error("Exception in Probe on Probe: broken");
    Probe& probe = Instantiate(Compose<Probe>());
    Event<int> event;
    int heard = 0;
    // Added first, so the second listener hears 7 only if the exception stays within this
    // callback.
    event.Add({&probe, [] { throw std::runtime_error("broken"); }});
    event.Add({&probe, [&](int value) { heard = value; }});
    event(7);
    EXPECT_EQ(heard, 7);
}

TEST_F(Lifetime, APoolReusesAnInstanceOnlyAfterItsDespawnHooks) {
    Pool& pool = Pool::Named("test");
    Probe& first = pool.Spawn(TemplateOf<Probe>());
    // A value that the pool must reset before the instance is shown again.
    first.GetObject().anchoredPosition = {5, 5};
    Probe* second = nullptr;
    // Runs inside the despawn hook of first. The nested Despawn must not run the hooks again, and
    // Spawn must not hand out first while it is still on its way into the pool.
    first.onDespawned.Add({&first, [&] {
                               pool.Despawn(first.GetObject());
                               second = &pool.Spawn(TemplateOf<Probe>());
                           }});
    TakeTrace();
    pool.Despawn(first.GetObject());
    // The instance is already back in the pool, so this call must add no entry.
    pool.Despawn(first.GetObject());

    const Trace trace = TakeTrace();
    EXPECT_EQ(std::ranges::count(trace, "Probe despawned"), 1);
    EXPECT_EQ(std::ranges::count(trace, "child despawned"), 1);
    EXPECT_NE(second, &first);
    EXPECT_NE(second->child, first.child);
    // With its hooks done, first is free and comes back, at its initial position.
    EXPECT_EQ(&pool.Spawn(TemplateOf<Probe>()), &first);
    EXPECT_EQ(first.GetObject().anchoredPosition, Vec2(0));
}

TEST_F(Lifetime, ADelayedDespawnSparesTheNextShowing) {
    Pool& pool = Pool::Named("test");
    Object& instance = pool.Spawn(TemplateOf<Probe>()).GetObject();
    // The delay belongs to this showing. The instance is despawned early and shown again, and the
    // step of 2 passes the moment when the old delay runs out.
    pool.DespawnAfter(instance, 1);
    pool.Despawn(instance);
    pool.Spawn(TemplateOf<Probe>());
    robot.Step(2);
    EXPECT_TRUE(instance.IsActive());
}

}  // namespace
}  // namespace glintrove
