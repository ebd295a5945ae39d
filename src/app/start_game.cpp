#include "app/start_game.h"

namespace glintrove {

void StartGame() {}

}  // namespace glintrove
