#pragma once

#include "core/singleton.h"

namespace glintrove {

class CanvasGroup;
class Label;

/// A message over the whole screen that takes every tap while it shows.
class MessageController : public Singleton<MessageController> {
public:
    static Node View(MessageController& controller);

    void ShowMessage(const std::string& message);
    /// The text stays in the label.
    void HideMessage();

    Ref<Label> messageText;
    Ref<CanvasGroup> messageCanvasGroup;
};

}  // namespace glintrove
