/*
 * Exercises screens from spawning to closing: a spawner puts nodes on a canvas, the screens land
 * on the shared LayerStackManager, and the back key or Close takes them off again. The fixture
 * counts the stack's questions whether to quit and its reports of being empty, and the tests
 * compare those counts. Two switches on the test screen make it refuse to close or linger while it
 * closes.
 */
#include <gmock/gmock.h>

#include "core/pool_helper.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "support/engine_test.h"
#include "support/stored_records.h"
#include "ui/kit/kit.h"
#include "ui/layers/layer_stack_manager.h"
#include "ui/layers/ui_layer.h"
#include "ui/nodes/ui_node_uim.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

/// Behind its buttons, the page that most screens have.
struct PagedScreen : UILayer {
    static Node View(PagedScreen&) { return Page(Title(Verbatim("Paged")), Group(), Group()); }
};

struct Screen : UILayer {
    bool isStubborn = false;
    // While set, OnClose skips the base class, so the screen stays in its closing state until the
    // test calls Despawn.
    bool hidesSlowly = false;

    static Node View(Screen&) { return Group().Size(200, 100); }
    bool OnCloseTap() override { return !isStubborn && UILayer::OnCloseTap(); }

    void OnClose() override {
        if (!hidesSlowly) UILayer::OnClose();
    }
};

class Layers : public EngineTest {
protected:
    Layers() {
        stack.askToQuit = {Forever(), [this] { ++quitQuestions; }};
        stack.onEmptied.Add({Forever(), [this] { ++emptyings; }});
    }

    Object& canvas = Object::Create("Canvas");
    UISpawner& spawner = Instantiate(Spawner<Screen>().At(30, 40).Scale(2), &canvas);
    LayerStackManager& stack = *LayerStackManager::GetInstance();
    int quitQuestions = 0;
    int emptyings = 0;
};

// Each node takes the spawner's index and pushes the spawner up by one, so the spawner stands at 1
// after the first spawn and at 2 after the second.
TEST_F(Layers, ASpawnerPutsEachNodeJustBelowItself) {
    const Object& first = spawner.SpawnNode().GetObject();
    const Object& second = spawner.SpawnNode().GetObject();
    EXPECT_EQ(std::tuple(first.SiblingIndex(), second.SiblingIndex(), spawner.GetObject().SiblingIndex()),
              std::tuple(0, 1, 2));
    EXPECT_EQ(second.CanvasBounds(), Rect::Around({30, 40}, {400, 200}));
}

TEST_F(Layers, ALayoutDocumentPlacesTheNodeInTheWorld) {
    canvas.anchoredPosition = {108, 0};
    // Numbers may have an exponent or a leading space, unknown attributes are dropped, and a
    // missing height reads as 0. The x comes back as 2 although the canvas is moved by 108.
    spawner.uimContent = R"(<UINodeUIM other="1"><RectTransform width="1.5E2" x="2" y=" -0.5"/></UINodeUIM>)";
    EXPECT_EQ(GenerateUIMFromUINode(spawner.SpawnNode()),
              R"(<UINodeUIM><RectTransform width="150" height="0" x="2" y="-0.5"/></UINodeUIM>)");
    for (const char* broken : {"<UINodeUIM>", "<Other/>", R"(<UINodeUIM><RectTransform x="1m"/></UINodeUIM>)"}) {
        spawner.uimContent = broken;
        EXPECT_THROW(spawner.SpawnNode(), UIMError) << broken;
    }
}

TEST_F(Layers, WaitingForChildrenEndsWithTheLastOneOrTimesOut) {
    UINode& parent = spawner.SpawnNode();
    parent.children = {&spawner.SpawnNode()};
    std::string log;
    const auto wait = [&] {
        parent.WaitForAllChildSetupUIDone({&parent, [&] { log += "done "; }}, {&parent, [&] { log += "late "; }});
    };
    wait();
    // These frames outlast the first wait, which logs its timeout. The second wait ends with the
    // child and logs no timeout.
    Frames(620);
    wait();
    parent.children[0]->OnSetupUIDone();
    Frames(2);
    EXPECT_EQ(log, "late done ");
}

TEST_F(Layers, TheBackKeyClosesTheTopScreenAloneAndThenAsksToQuit) {
    auto& lower = spawner.Spawn<Screen>();
    auto& upper = spawner.Spawn<Screen>();
    upper.isStubborn = true;
    stack.HandleBack();
    EXPECT_EQ(stack.GetStackCount(), 2);

    upper.isStubborn = false;
    lower.hidesSlowly = true;
    stack.HandleBack();
    EXPECT_EQ(std::tuple(upper.IsActive(), lower.IsClosing()), std::tuple(false, false));
    // This starts the close of the lower screen, which lingers. The next call finds nothing left
    // to close and asks to quit, while the stack counts as emptied only at Despawn.
    stack.HandleBack();
    stack.HandleBack();
    EXPECT_EQ(std::tuple(quitQuestions, emptyings), std::tuple(1, 0));
    lower.Despawn();
    EXPECT_EQ(emptyings, 1);
}

TEST_F(Layers, AScreenThatOpensAsTheLastOneClosesStaysOnTheStack) {
    // A stack that cleared itself after calling its listeners would lose the screen spawned here.
    stack.onEmptied.Add({Forever(), [this] { spawner.SpawnNode(); }});
    spawner.SpawnNode();
    stack.HandleBack();
    EXPECT_EQ(stack.GetStackCount(), 1);
}

TEST_F(Layers, ClosingHappensOnceAndEndsTheShowingsStoreListeners) {
    auto& screen = spawner.Spawn<Screen>();
    screen.hidesSlowly = true;
    int updates = 0;
    int closings = 0;
    screen.ListenToDataUpdate("status", {&screen, [&] { ++updates; }});
    screen.onClosing.Add({&screen, [&] { ++closings; }});
    StoreRecord("status", "{}");
    screen.Close();
    screen.Close();
    StoreRecord("status", "{}");
    screen.Despawn();

    // The pool must hand back the same object, or the counts would say nothing about listeners
    // left over from the first showing.
    ASSERT_EQ(&spawner.Spawn<Screen>(), &screen);
    StoreRecord("status", "{}");
    screen.Close();
    EXPECT_EQ(std::tuple(updates, closings), std::tuple(1, 1));
}

TEST_F(Layers, APooledScreenLetsGoOfItsPageWhileItWaitsAndShowsItAgain) {
    UISpawner& pages = Instantiate(Spawner<PagedScreen>(), &canvas);
    const auto backdrop = [](const PagedScreen& screen) {
        return screen.GetObject().Child(0).Get<Image>()->sprite.texture;
    };
    auto* screen = &pages.Spawn<PagedScreen>();
    Frames();
    // A shared pointer held here would keep the texture alive, and the check for its release could
    // not pass.
    const std::weak_ptr<Texture> shown = backdrop(*screen);
    ASSERT_FALSE(shown.expired());
    Painter::Capture(16, 9);

    screen->Close();
    screen->Despawn();
    Frames();
    EXPECT_TRUE(shown.expired());

    screen = &pages.Spawn<PagedScreen>();
    Frames();
    ASSERT_TRUE(backdrop(*screen));
    EXPECT_EQ(backdrop(*screen)->Size(), Vec2(1440, 810));
}

}  // namespace
}  // namespace glintrove
