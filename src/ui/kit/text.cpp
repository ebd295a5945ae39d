/*
 * Builds labels in the kit's styles. Every style ends in `Text`, which sets the words, size and
 * colour and adds localization where there is a key. `Flush` and `NameLabel` instead adjust a
 * label that the caller has already built.
 */
#include "ui/kit/text.h"

#include "server/localization/localization_ui.h"

namespace glintrove {

// Leaves the key empty, which makes `Text` skip localization. A plain string passed as `Words`
// would be taken for a key.
Words Verbatim(std::string text) {
    Words words;
    words.text = std::move(text);
    return words;
}

NodeOf<Label> Text(const Words& words, float size, Color color) {
    const auto label = Make<Label>().Set(&Label::text, words.text).Set(&Label::fontSize, size).Tint(color);
    // Without a key there is no localization component on the label, so text set by code is not
    // tied to a translation.
    if (!words.key.empty()) label.With<LocalizationRichText>(words.key);
    return label;
}

NodeOf<Label> Outlined(const Words& words, float size, Color color) {
    return Text(words, size, color).Set(&Label::material, Theme::OUTLINE);
}

NodeOf<Label> Title(const Words& words) {
    return Outlined(words, Theme::TITLE_SIZE);
}

NodeOf<Label> Heading(const Words& words) {
    return Text(words, Theme::HEADING_SIZE);
}

NodeOf<Label> Caption(const Words& words) {
    return Text(words, Theme::CAPTION_SIZE, Theme::MUTED);
}

NodeOf<Label> Paragraph(const Words& words, float width) {
    return Text(words).Set(&Label::wraps, true).Width(width);
}

NodeOf<Label> Flush(Vec2 side, NodeOf<Label> label) {
    return label.Set(&Label::alignment, side);
}

NodeOf<Label> NameLabel(NodeOf<Label> label) {
    return label.Set(&Label::shortens, true);
}

}  // namespace glintrove
