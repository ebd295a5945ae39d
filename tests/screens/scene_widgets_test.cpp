/*
 * Types into a validated text field and runs the loading screen up to the change of scene, both
 * stepped frame by frame.
 */
#include "screens/widgets/scene_widgets.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "screens/widgets/loading_controller.h"
#include "support/engine_test.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

using SceneWidgetsTest = EngineTest;

TEST_F(SceneWidgetsTest, AValidatedFieldKeepsLettersAndDigitsOfAnyScript) {
    const auto field = TextField({}, 0);
    Instantiate(field.With<InputFieldValidator>());
    field->Focus();
    // The hyphen, the space and the full-width comma are dropped, while é and 尋 count as letters.
    Shared<Input>().Push(Input::Text{"a-7 é，尋"});
    Frames(2);
    EXPECT_EQ(field->Text(), "a7é尋");
}

TEST_F(SceneWidgetsTest, TheLoadingScreenCountsToAHundredBeforeTheSceneOpens) {
    Shared<World>().AddScene("next", [] { return std::vector<Node>(); });
    Instantiate(Compose<LoadingController>()).LoadGame("next");
    // The text reaches 100 one frame before the scene changes, so the full count is seen.
    Frames(99);
    EXPECT_EQ(LoadingController::Instance()->loading->text, "Now Loading... 100");
    Frames();
    EXPECT_EQ(Shared<World>().SceneName(), "next");
}

}  // namespace
}  // namespace glintrove
