#pragma once

#include "engine/widgets/selectable.h"

namespace glintrove {

class Label;

/// One line of text that the player types or pastes after tapping it.
class InputField final : public Selectable {
public:
    /// Shows the text, literally.
    Ref<Label> label;
    /// Active while there is no text; may be empty.
    Ref<Object> placeholder;
    /// A child of the label, moved to where the next character goes; may be empty.
    Ref<Object> caret;
    /// In characters as a player counts them (grapheme clusters); 0 for no limit.
    int characterLimit = 0;
    /// When set, a character that it refuses is dropped.
    std::function<bool(char32_t)> acceptsCharacter;

    Event<const std::string&> onValueChanged;
    /// When the field loses the keyboard, and after that when it was by the Enter key.
    Event<const std::string&> onEndEdit, onSubmit;

    std::string Text() const;
    /// Raises `onValueChanged` when that changes it.
    void SetText(std::string_view text);

    bool IsFocused() const { return isFocused; }
    void Focus();
    void Blur();

    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    void Edit();
    void Insert(std::string_view typed);
    /// Inserts the character at the cursor when the field has room for it and it joins nothing after the cursor.
    bool TryInsert(char32_t character);

    std::u32string characters;
    /// The cluster that the player is typing and that the field refused, so that none of it is taken.
    std::u32string refused;
    size_t cursor = 0;
    bool isFocused = false;
    double lastEditTime = 0;
};

}  // namespace glintrove
