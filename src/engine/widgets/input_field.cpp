#include "engine/widgets/input_field.h"

#include "engine/input/input.h"
#include "engine/scene/shared.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "platform/utf8.h"

namespace glintrove {

std::string InputField::Text() const {
    std::string text;
    for (const char32_t character : characters) Utf8::Append(text, character);
    return text;
}

void InputField::SetText(std::string_view text) {
    const std::u32string before = std::exchange(characters, {});
    cursor = 0;
    Insert(text);
    if (characters != before) onValueChanged(Text());
}

void InputField::Focus() {
    isFocused = IsInteractable();
    cursor = characters.size();
    lastEditTime = Time::RealNow();
}

void InputField::Blur() {
    if (std::exchange(isFocused, false)) onEndEdit(Text());
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    isFocused = false;
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    Focus();
}

void InputField::Update() {
    if (!isFocused) return;
    const Input& input = Shared<Input>();
    if (!IsInteractable() || (input.Touch() == TouchPhase::Began && !IsPressed())) return Blur();

    const std::u32string before = characters;
    Edit();
    if (characters != before) {
        lastEditTime = Time::RealNow();
        onValueChanged(Text());
    }
    if (input.WasPressed(Key::Enter)) {
        Blur();
        onSubmit(Text());
    }
}

void InputField::Edit() {
    const Input& input = Shared<Input>();
    Insert(input.TypedText());
    // The cursor moves and deletes whole clusters, so that a flag or a letter with its marks goes at once.
    const std::vector<size_t> bounds = Utf8::ClusterBounds(characters);
    const auto below = std::ranges::lower_bound(bounds, cursor), above = std::ranges::upper_bound(bounds, cursor);
    const size_t before = below == bounds.begin() ? 0 : *std::prev(below);
    const size_t after = above == bounds.end() ? characters.size() : *above;
    if (input.WasPressed(Key::Backspace) && cursor > 0) {
        characters.erase(before, cursor - before);
        cursor = before;
    }
    if (input.WasPressed(Key::Delete)) characters.erase(cursor, after - cursor);
    if (input.WasPressed(Key::Left)) cursor = before;
    if (input.WasPressed(Key::Right)) cursor = after;
    if (input.WasPressed(Key::Home)) cursor = 0;
    if (input.WasPressed(Key::End)) cursor = characters.size();
}

void InputField::Insert(std::string_view typed) {
    while (!typed.empty()) {
        const char32_t character = Utf8::Next(typed);
        if ((acceptsCharacter && !acceptsCharacter(character)) || character < ' ' || character == '\x7f') continue;
        characters.insert(cursor, 1, character);
        // A mark, a skin tone or a joiner that becomes part of the last character is still taken at the limit.
        if (characterLimit > 0 && Utf8::CountClusters(Text()) > static_cast<size_t>(characterLimit)) {
            characters.erase(cursor, 1);
            return;
        }
        ++cursor;
    }
}

void InputField::LateUpdate() {
    label->text = Literal(Text());
    if (placeholder) placeholder->SetActive(characters.empty() && !isFocused);
    if (!caret) return;

    const bool isBlinkOn = std::fmod(Time::RealNow() - lastEditTime, 1.0) < 0.6;
    caret->SetActive(isFocused && isBlinkOn);
    const Rect shown = label->TextRect();
    const auto& glyphs = label->CurrentLayout().glyphs;
    const std::vector<size_t> bounds = Utf8::ClusterBounds(characters);
    const auto cluster = static_cast<size_t>(std::ranges::lower_bound(bounds, cursor) - bounds.begin());
    const auto next = std::ranges::find(glyphs, cluster, &TextLayout::PlacedGlyph::cluster);
    caret->SetLocalPosition({shown.x + (next != glyphs.end() ? next->pen.x : shown.width), shown.Centre().y});
}

}  // namespace glintrove
