#pragma once

#include "core/json/record.h"
#include "engine/scene/callback.h"

namespace glintrove {

struct DataText : Record {
    std::string key;
    std::string text;

    MemberList Members() override;
};

/// The texts of one language, and the lookup through which every label gets its text.
struct DataTexts : Record {
    std::vector<DataText> items;

    /// In English while the current language's texts are not stored. A key without a text shows as itself, and is
    /// logged as a defect unless it is empty or a phrase.
    static std::string GetTextForKey(const std::string& key);
    /// The text with `value` in place of its "{0}".
    static std::string Format(const std::string& key, std::string_view value);
    static std::string Format(const std::string& key, int64_t value) { return Format(key, std::to_string(value)); }
    static bool HasLookup();

    static const std::string& CurrentLanguage();
    /// The texts shown stay the same until `BuildLookup`. A Chinese script also puts its own font first, so that
    /// the characters that the scripts share are drawn in its forms; any other language keeps the fonts' order.
    static void SetCurrentLanguage(std::string language);

    /// Switches to the current language's texts and calls back: at once if they are stored, else when they arrive.
    static void BuildLookup(Callback<> callback = {});
    static void BuildLookUpInternal(const DataTexts& texts);

    MemberList Members() override;
};

}  // namespace glintrove
