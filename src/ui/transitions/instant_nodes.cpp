/*
 * Carries out each node's action inside `OnPresent` and calls `OnFinished` straight after it, so
 * children start only once the action has been taken.
 */
#include "ui/transitions/instant_nodes.h"

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "server/sound/sound_manager.h"

namespace glintrove {

void EndNode::OnPresent() {
    onSetComplete();
    OnFinished();
}

void EventNode::OnPresent() {
    onNodeComplete();
    OnFinished();
}

void SetActiveNode::OnPresent() {
    target->SetActive(setActive);
    OnFinished();
}

void SetButtonInteractiveNode::OnPresent() {
    Ref(target->Get<Button>())->interactable = setInteractive;
    OnFinished();
}

void SetTextNode::OnPresent() {
    Ref(target->Get<Label>())->text = text;
    OnFinished();
}

void PlayAudioNode::OnPresent() {
    // Without a name nothing plays, but the node still finishes and its branch goes on.
    if (!audioClip.empty()) SoundManager::GetInstance()->Play(audioClip);
    OnFinished();
}

}  // namespace glintrove
