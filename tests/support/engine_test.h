#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/robot.h"
#include "support/temp_folder.h"

namespace glintrove {

/// A fixture with a running engine, an empty scene and a home folder of its own.
class EngineTest : public testing::Test {
protected:
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Frame();
    }

    TempFolder home;
    Engine engine{{.homeFolder = home.Path()}};
    /// Taps, drags and types.
    Robot robot{engine};
};

}  // namespace glintrove
