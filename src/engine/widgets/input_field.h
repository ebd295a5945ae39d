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
    /// In characters as a player sees them (see `DrawnCharacters::Count`); 0 for no limit.
    int characterLimit = 0;
    /// When set, a character that it refuses is dropped.
    std::function<bool(char32_t)> acceptsCharacter;

    Event<const std::string&> onValueChanged;
    /// When the field loses the keyboard, and after that when it was by the Enter key. Enter on nothing but blanks
    /// keeps the keyboard and submits nothing.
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
    /// Whether characters typed at the cursor are taken, or may be with those that the player types next.
    enum class Fit { TAKEN, REFUSED, WHOLE_LATER };

    void Edit();
    void Insert(std::string_view typed);
    void Insert(char32_t character);
    /// Inserts the characters at the cursor when the field has room for them, no letter carries too many marks, and
    /// they join nothing after the cursor.
    Fit TryInsert(std::u32string_view piece);
    void Refuse(std::u32string piece);
    void ClearTyping();

    std::u32string characters;
    /// The cluster that the player is typing and that the field refused, so that none of it is taken.
    std::u32string refused;
    /// The start of a cluster that does not fit on its own but may with what comes next, such as half a flag before a
    /// flag, or the woman of a family at the limit; kept unseen until the next character shows which.
    std::u32string waiting;
    size_t cursor = 0;
    bool isFocused = false;
    double lastEditTime = 0;
};

}  // namespace glintrove
