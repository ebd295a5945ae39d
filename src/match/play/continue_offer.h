#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace glintrove {

class LayerContinue;
class UISpawner;
struct RPCResponse;
enum class AdState;

/// After a lost stage: go on for gems, for free or for a video, before a count-down ends.
class ContinueOffer final : public Component {
public:
    static Node View(ContinueOffer& offer);

    /// `isFree` when the character's skill pays.
    void Open(bool isFree);

private:
    Routine ContinueCountDown();
    void OnVideo(AdState state, const std::string& transactionId);
    void Continue(int64_t free, const std::optional<std::string>& advertisementTransactionId);
    void OnContinueAnswered(const RPCResponse& response);
    void Decline();

    Ref<UISpawner> spawnerLayerContinue;
    Ref<LayerContinue> layer;
    RoutineHandle continueRoutine;
    bool isDecided = false;
};

}  // namespace glintrove
