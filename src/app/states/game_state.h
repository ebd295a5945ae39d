#pragma once

#include "engine/scene/component.h"

namespace glintrove {

/// How long a state that failed to reach the server shows why, before it tries again.
constexpr double SERVER_RETRY_SECONDS = 10;

/// A phase of the application. Its object is active only while the state runs, so its routines end when it is left.
class GameState : public Component {
public:
    /// Whether the back key works while this state is on top.
    bool acceptBackButton = false;

    virtual void Entered();
    virtual void Leaving() { SetActive(false); }
    virtual void Resumed() { SetActive(true); }
    virtual void Paused() { SetActive(false); }
};

/// Runs while the scene "Main" is open.
class GameState_Match : public GameState {};

/// Nothing switches to it.
class GameState_End : public GameState {};

}  // namespace glintrove
