#include "engine/widgets/input_field.h"

#include "engine/input/input.h"
#include "engine/scene/shared.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "platform/utf8.h"

namespace glintrove {
namespace {

bool StartsCluster(std::u32string_view cluster, char32_t next) {
    std::u32string text(cluster);
    text += next;
    return std::ranges::binary_search(Utf8::ClusterBounds(text), cluster.size());
}

}  // namespace

std::string InputField::Text() const {
    std::string text;
    for (const char32_t character : characters) Utf8::Append(text, character);
    return text;
}

void InputField::SetText(std::string_view text) {
    const std::u32string before = std::exchange(characters, {});
    cursor = 0;
    refused.clear();
    Insert(text);
    if (characters != before) onValueChanged(Text());
}

void InputField::Focus() {
    isFocused = IsInteractable();
    cursor = characters.size();
    refused.clear();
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
    for (const Key key : {Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Home, Key::End}) {
        if (input.WasPressed(key)) refused.clear();
    }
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
        // A skin tone, a mark, a joiner or the second half of a flag goes on with the cluster that was refused, and
        // would otherwise be glued onto the last character that the field holds.
        if (!refused.empty() && !StartsCluster(refused, character)) {
            refused += character;
            continue;
        }
        refused.clear();
        if (TryInsert(character)) {
            ++cursor;
        } else {
            refused = character;
        }
    }
}

bool InputField::TryInsert(char32_t character) {
    if ((acceptsCharacter && !acceptsCharacter(character)) || character < ' ' || character == '\x7f') return false;
    const std::vector<size_t> before = Utf8::ClusterBounds(characters);
    characters.insert(cursor, 1, character);
    const std::vector<size_t> after = Utf8::ClusterBounds(characters);
    // A mark, a skin tone or a joiner that becomes part of the last character is still taken at the limit.
    const bool isOverLimit = characterLimit > 0 && after.size() - 1 > static_cast<size_t>(characterLimit);
    // Nor may it change the clusters after it, as a regional indicator would pair with the next.
    const bool keepsWhatFollows = std::ranges::all_of(
        before, [&](size_t bound) { return bound < cursor || std::ranges::binary_search(after, bound + 1); });
    if (isOverLimit || !keepsWhatFollows) {
        characters.erase(cursor, 1);
        return false;
    }
    return true;
}

void InputField::LateUpdate() {
    label->text = Literal(Text());
    if (placeholder) placeholder->SetActive(characters.empty() && !isFocused);
    if (!caret) return;

    const bool isBlinkOn = std::fmod(Time::RealNow() - lastEditTime, 1.0) < 0.6;
    caret->SetActive(isFocused && isBlinkOn);
    // Beside the character that Backspace removes, on the side where the next one goes: its left in right-to-left
    // text. At the start, on the first character's other side.
    const Rect shown = label->TextRect();
    const auto& clusters = label->CurrentLayout().clusters;
    const std::vector<size_t> bounds = Utf8::ClusterBounds(characters);
    const auto index = static_cast<size_t>(std::ranges::lower_bound(bounds, cursor) - bounds.begin());
    float x = 0;
    if (index > 0 && index <= clusters.size()) {
        const TextLayout::PlacedCluster& before = clusters[index - 1];
        x = before.isRightToLeft ? before.left : before.right;
    } else if (!clusters.empty()) {
        x = clusters.front().isRightToLeft ? clusters.front().right : clusters.front().left;
    }
    caret->SetLocalPosition({shown.x + x, shown.Centre().y});
}

}  // namespace glintrove
