/*
 * Treats a preference string as a list of elements joined by '&'. Each change reads the whole
 * string, edits it and stores it again under the same key. An element must not contain '&' itself,
 * or it would be split in two.
 */
#include "core/preferences_helper.h"

#include "core/list_extensions.h"
#include "core/string_extensions.h"
#include "engine/assets/preferences.h"

namespace glintrove::PreferencesHelper {
namespace {

constexpr char SEPARATOR = '&';

std::string Appended(const std::string& list, const std::string& element) {
    return list.empty() ? element : list + SEPARATOR + element;
}

}  // namespace

bool IsStringPreferencesContainsElement(const std::string& element, const std::string& key) {
    return Contains(Split(Shared<Preferences>().GetString(key), SEPARATOR), element);
}

// Matches any part of the stored text: "gold" is found in "goldfish&tree", though it is not an
// element there.
bool IsStringPreferencesContainsString(const std::string& text, const std::string& key) {
    return Shared<Preferences>().GetString(key).find(text) != std::string::npos;
}

// Does not look for duplicates, so adding an element twice stores it twice.
void AddElementToStringPreferences(const std::string& element, const std::string& key) {
    auto& preferences = Shared<Preferences>();
    preferences.SetString(key, Appended(preferences.GetString(key), element));
}

void RemoveElementFromStringPreferences(const std::string& element, const std::string& key) {
    auto& preferences = Shared<Preferences>();
    std::vector<std::string> elements = Split(preferences.GetString(key), SEPARATOR);
    const auto found = std::ranges::find(elements, element);
    if (found == elements.end()) return;
    // Removing the last element deletes the key instead of storing an empty text.
    if (elements.size() == 1) return preferences.DeleteKey(key);

    // Only the first match goes, so a duplicate stays.
    elements.erase(found);
    std::string list;
    for (const std::string& kept : elements) list = Appended(list, kept);
    preferences.SetString(key, list);
}

}  // namespace glintrove::PreferencesHelper
