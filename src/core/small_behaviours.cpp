/*
 * Turns a press of Escape into a quit request, leaving the exit to whatever reads that flag.
 */
#include "core/small_behaviours.h"

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/scene/shared.h"

namespace glintrove {

void QuitOnEscapeOrBack::Update() {
    if (Shared<Input>().WasPressed(Key::Escape)) Shared<Application>().isQuitRequested = true;
}

}  // namespace glintrove
