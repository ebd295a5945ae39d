#pragma once

namespace glintrove {

/// Asks, above everything else, whether to end the program.
void AskToQuit();

}  // namespace glintrove
