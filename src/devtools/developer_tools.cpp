/*
 * Builds the group of developer tools and arranges for a new copy in every scene loaded after
 * `PlaceDeveloperTools`, which therefore has to run before the first scene that should have them.
 */
#include "devtools/developer_tools.h"

#include "devtools/debug_functions.h"
#include "devtools/net_test/test_launcher.h"
#include "devtools/overlays/debug_gui.h"
#include "devtools/overlays/debug_net.h"
#include "engine/scene/space.h"
#include "engine/scene/world.h"

namespace glintrove {

Node DeveloperTools() {
    // The room log level is set here because `DebugFunctions` applies it once, at its start.
    return Group(Make<DebugGUI>().Set(&DebugGUI::windowRect, Rect{0, 0, CANVAS_WIDTH / 3, 0}).Named("DebugGUI"),
                 Make<DebugNet>().Named("DebugNet"),
                 Make<DebugFunctions>().Set(&DebugFunctions::netLogLevel, LogLevel::Info).Named("DebugFunctions"))
        .Named("DeveloperTools");
}

void PlaceDeveloperTools() {
    Shared<World>().AddScene(TestLauncher::SCENE, TestLauncher::Scene);
    Shared<World>().sceneLoaded.Add({Forever(), [](const std::string& /*scene*/) { Instantiate(DeveloperTools()); }});
}

}  // namespace glintrove
