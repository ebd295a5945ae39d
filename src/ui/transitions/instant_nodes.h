#pragma once

#include "ui/transitions/base_node.h"

namespace glintrove {

// The node kinds that act at once and then finish.

class HeadNode : public BaseNode {
public:
    std::string GetNodeTypeName() const override { return "Start"; }

private:
    void OnPresent() override { OnFinished(); }
};

/// Tells a view that its set has finished.
class EndNode : public BaseNode {
public:
    Event<> onSetComplete;

private:
    void OnPresent() override;
};

class EventNode : public BaseNode {
public:
    Event<> onNodeComplete;

private:
    void OnPresent() override;
};

class SetActiveNode : public BaseNodeWithTarget {
public:
    bool setActive = false;

private:
    void OnPresent() override;
};

class SetButtonInteractiveNode : public BaseNodeWithTarget {
public:
    bool setInteractive = false;

private:
    void OnPresent() override;
};

class SetTextNode : public BaseNodeWithTarget {
public:
    std::string text;

private:
    void OnPresent() override;
};

/// Plays a sound effect over whatever is playing, and does not wait for it.
class PlayAudioNode : public BaseNode {
public:
    /// The effect's name; may be empty.
    std::string audioClip;

private:
    void OnPresent() override;
};

}  // namespace glintrove
