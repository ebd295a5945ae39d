#pragma once

#include <optional>

#include "engine/scene/callback.h"

namespace glintrove {

struct RPCResponse;

/// The callback for a server call that the player waits for. The menu takes no taps from now until the reply, so
/// nothing is sent twice; then `onSuccess` runs, or an alert says what went wrong.
Callback<const RPCResponse&> BlockUntilReply(Callback<const RPCResponse&> onSuccess = {});

/// The same for a call during which the menu stays free.
Callback<const RPCResponse&> AlertOnFailure(Callback<const RPCResponse&> onSuccess = {});

/// A call that a routine awaits: pass `Reply()` as its callback, then `co_await` this. A failure brings an alert.
class PendingCall {
public:
    Callback<const RPCResponse&> Reply() const;
    bool IsRunning() const { return !outcome->has_value(); }
    bool HasSucceeded() const { return outcome->value_or(false); }

private:
    std::shared_ptr<std::optional<bool>> outcome = std::make_shared<std::optional<bool>>();
};

}  // namespace glintrove
