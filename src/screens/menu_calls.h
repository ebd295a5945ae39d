#pragma once

#include "engine/scene/callback.h"

namespace glintrove {

struct RPCResponse;

/// The callback for a server call that the player waits for. The menu takes no taps from now until the reply, so
/// nothing is sent twice; then `onSuccess` runs, or an alert says what went wrong.
Callback<const RPCResponse&> BlockUntilReply(Callback<const RPCResponse&> onSuccess = {});

}  // namespace glintrove
