#include "engine/widgets/input_field.h"

#include "engine/input/input.h"
#include "engine/scene/shared.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "platform/drawn_characters.h"
#include "platform/utf8.h"

namespace glintrove {
namespace {

constexpr char32_t ZWJ = 0x200D;

bool StartsCluster(std::u32string_view cluster, char32_t next) {
    std::u32string text(cluster);
    text += next;
    return std::ranges::binary_search(Utf8::ClusterBounds(text), cluster.size());
}

/// A pasted line break or tab stands between words, as a space does.
bool BreaksLine(char32_t c) {
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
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
    ClearTyping();
    Insert(text);
    if (characters != before) onValueChanged(Text());
}

void InputField::Focus() {
    isFocused = IsInteractable();
    cursor = characters.size();
    ClearTyping();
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
    if (input.WasPressed(Key::Enter) && !std::ranges::all_of(characters, Utf8::IsBlank)) {
        Blur();
        onSubmit(Text());
    }
}

void InputField::ClearTyping() {
    refused.clear();
    waiting.clear();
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
        if (input.WasPressed(key)) ClearTyping();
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
        // A line break pasted from a text of Windows is two characters.
        if (character == '\r' && typed.starts_with('\n')) continue;
        Insert(BreaksLine(character) ? U' ' : character);
    }
}

void InputField::Insert(char32_t character) {
    // A skin tone, a mark, a joiner or the second half of a flag goes on with the cluster that was refused, and would
    // otherwise be glued onto the last character that the field holds.
    if (!refused.empty() && !StartsCluster(refused, character)) {
        refused += character;
        return;
    }
    refused.clear();
    std::u32string piece = std::exchange(waiting, {});
    if (!piece.empty() && StartsCluster(piece, character)) piece.clear();
    piece += character;
    const Fit fit = TryInsert(piece);
    if (fit == Fit::TAKEN) {
        cursor += piece.size();
    } else if (fit == Fit::WHOLE_LATER) {
        // The joiner before it waits with it, so that the field holds no joiner that joins nothing meanwhile.
        if (cursor > 0 && characters[cursor - 1] == ZWJ) {
            characters.erase(--cursor, 1);
            piece.insert(0, 1, ZWJ);
        }
        waiting = std::move(piece);
    } else {
        Refuse(std::move(piece));
    }
}

void InputField::Refuse(std::u32string piece) {
    refused = std::move(piece);
    // A joiner left to join nothing goes with what it would have joined.
    if (cursor == 0 || characters[cursor - 1] != ZWJ) return;
    const std::vector<size_t> bounds = Utf8::ClusterBounds(characters);
    const size_t start = *std::prev(std::ranges::lower_bound(bounds, cursor));
    if (StartsCluster(std::u32string_view(characters).substr(start, cursor - start), refused.front())) return;
    refused.insert(0, 1, ZWJ);
    characters.erase(--cursor, 1);
}

InputField::Fit InputField::TryInsert(std::u32string_view piece) {
    for (const char32_t character : piece) {
        if ((acceptsCharacter && !acceptsCharacter(character)) || character < ' ' || character == '\x7f')
            return Fit::REFUSED;
    }
    const std::vector<size_t> before = Utf8::ClusterBounds(characters);
    characters.insert(cursor, piece);
    const std::vector<size_t> after = Utf8::ClusterBounds(characters);
    // A mark, a skin tone or a joiner that becomes part of the last character is still taken at the limit. An emoji
    // joined onto the last one that makes no picture with it yet may when the player goes on, as the woman does after
    // the man of a family.
    const DrawnCharacters& drawn = DrawnCharacters::Shipped();
    const auto limit = static_cast<size_t>(characterLimit);
    const bool fits = characterLimit <= 0 || drawn.Count(characters) <= limit;
    const bool mayFit = fits || drawn.Count(characters, cursor + piece.size()) <= limit;
    // Nor may it change the clusters after it, as a regional indicator would pair with the next.
    const bool keepsWhatFollows = std::ranges::all_of(before, [&](size_t bound) {
        return bound < cursor || std::ranges::binary_search(after, bound + piece.size());
    });
    const bool carriesTooMuch = Utf8::CarriesTooManyMarks(characters) || drawn.DrawsTooWide(characters);
    characters.erase(cursor, piece.size());
    if (!mayFit || carriesTooMuch) return Fit::REFUSED;
    if (!fits || !keepsWhatFollows) return Fit::WHOLE_LATER;
    characters.insert(cursor, piece);
    return Fit::TAKEN;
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
