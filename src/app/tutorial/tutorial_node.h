#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace glintrove {

class LayerTutorial;

/// One beat of a step's script. A tap on the overlay executes it again until it is done, and then moves on.
class TutorialNode {
public:
    virtual ~TutorialNode() = default;
    virtual void Execute() {}
    /// When the script moves past it.
    virtual void Done() {}
    virtual bool IsDone() const { return true; }
};

using TutorialNodePtr = std::shared_ptr<TutorialNode>;

/// Runs an action. It is done when its predicate says so, or without one after `maxExecuteCount` runs.
class TutorialEventNode : public TutorialNode {
public:
    std::function<void()> onExecute, onDone;
    std::function<bool()> isDone;
    int maxExecuteCount = 1;

    void Execute() override;
    void Done() override;
    bool IsDone() const override { return isDone ? isDone() : executeCount >= maxExecuteCount; }

private:
    int executeCount = 0;
};

/// Executes those of its members that are not done.
class TutorialNodeGroup : public TutorialNode {
public:
    explicit TutorialNodeGroup(std::vector<TutorialNodePtr> members) : list(std::move(members)) {}

    void Execute() override;
    void Done() override;
    bool IsDone() const override;

private:
    std::vector<TutorialNodePtr> list;
};

/// Shows its messages on the current layout, one for each execution. The first waits for the speech box to pop in.
class TutorialDialog : public TutorialNode {
public:
    TutorialDialog(LayerTutorial& layer, std::vector<std::string> texts)
        : layerTutorial(layer), messages(std::move(texts)) {}

    void Execute() override;
    void Done() override;
    bool IsDone() const override { return idx >= messages.size(); }

private:
    void ShowNextMessage();

    LayerTutorial& layerTutorial;
    std::vector<std::string> messages;
    size_t idx = 0;
    bool dialogAnimating = false;
    /// Owns the pop-in's completion.
    Tracked lifetime;
};

}  // namespace glintrove
