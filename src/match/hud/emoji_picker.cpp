/*
 * Builds the smiley button with its folding tray and maps an emoji's index to its sprite; a tap on
 * a face folds the tray and raises picked with that index.
 */
#include "match/hud/emoji_picker.h"

#include "ui/kit/kit.h"

namespace glintrove {
namespace {

/// Messages refer to these by position.
constexpr std::array EMOJIS{"face_grin", "face_cool", "face_wow", "face_cry", "face_angry"};

}  // namespace

Node EmojiPicker::View(EmojiPicker& picker) {
    const auto face = [&picker](int index) {
        // The index is captured by value, since the tap comes after this lambda has returned.
        return Tappable(Icon(SpriteOf(index), 84)).Named(EMOJIS.at(index)).OnTap(picker, [&picker, index] {
            picker.SwitchEmojiPanel();
            picker.picked(index);
        });
    };
    return Group(
        Popping(Picture("match/tray"))
            .Set(&Image::raycastTarget, true)
            .Size(520, 176)
            .Pivot(RIGHT)
            .At(-62, 4)
            .Add(Row(12, Repeat(EMOJIS.size(), face)))
            .Bind(FIELD(picker.emojiPanel))
            .Hidden(),
        IconButton(Tone::Cream, SpriteOf(0), 106).Named("emojiButton").OnTap(picker, &EmojiPicker::SwitchEmojiPanel));
}

bool EmojiPicker::IsEmoji(int index) {
    return index >= 0 && index < std::ssize(EMOJIS);
}

std::string EmojiPicker::SpriteOf(int index) {
    // Index 1 gives icons/face_cool. A bad index, negative ones included, makes at() throw, so
    // check a received one with IsEmoji first.
    return std::string("icons/") + EMOJIS.at(index);
}

}  // namespace glintrove
