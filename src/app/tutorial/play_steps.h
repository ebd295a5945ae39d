#pragma once

#include "app/tutorial/layer_tutorial.h"

// The steps that teach how to play.

namespace glintrove {

/// Explains the two modes, and lets the player pick one.
class LayerTutorial_Step_GameModeDesc : public LayerTutorial {
public:
    static Node View(LayerTutorial_Step_GameModeDesc& layer);
    void OnSpawned() override;

private:
    void OnSingleTap();
    void OnVersusTap();
};

/// Leads over the stage map into the first stage, with a hint on loan.
class LayerTutorial_Step_Single_Menu : public LayerTutorial {
public:
    static Node View(LayerTutorial_Step_Single_Menu& layer);
    void OnSpawned() override;

private:
    void OnPlayTap();
};

/// Holds the first solo match back while it explains it.
class LayerTutorial_Step_Single_InGame : public LayerTutorial {
public:
    static Node View(LayerTutorial_Step_Single_InGame& layer);
    void OnSpawned() override;
};

/// Leads through the ranking and the choice of power-ups into a match against the computer.
class LayerTutorial_Step_Versus_Menu : public LayerTutorial {
public:
    static Node View(LayerTutorial_Step_Versus_Menu& layer);
    void OnSpawned() override;

private:
    void OnPlayTap();
};

/// Holds the first versus match back while it explains it.
class LayerTutorial_Step_Versus_InGame : public LayerTutorial {
public:
    static Node View(LayerTutorial_Step_Versus_InGame& layer);
    void OnSpawned() override;
};

class LayerTutorial_Step_Stamina : public LayerTutorial {
public:
    static Node View(LayerTutorial_Step_Stamina& layer);
    void OnSpawned() override;
};

}  // namespace glintrove
