#pragma once

namespace glintrove {

/// The steps of the tutorial, each a bit of the progress mask that the server keeps.
enum class TutorStep {
    NOT_START = 0,
    /// The account was made.
    STEP_1 = 1,
    Step_GameModeDesc = 2,
    Step_SingleMenu = 4,
    Step_SingleInGame = 8,
    Step_VersusMenu = 16,
    Step_VersusInGame = 32,
    Step_Stamina = 64,
    Step_Gacha = 128,
    Step_Character = 256,
    Step_Collection = 512,
    COMPLETE_STEP = 1023,
};

/// What a step is told. The manager heeds the first two.
enum class TutorialEvent { TRIGGER, COMPLETE, CLICK, LAYER_CLOSE };

}  // namespace glintrove
