#pragma once

#include <gmock/gmock.h>

#include "support/backend_process.h"
#include "support/driven_game.h"

namespace glintrove {

/// The fixture of a journey: the real backend, and real games to play against it by taps.
class Journey : public testing::Test {
protected:
    DrivenGame Launch(DrivenGame::Options options = {}) { return {backend.SettingsFile(), std::move(options)}; }

    BackendProcess backend;
};

}  // namespace glintrove
