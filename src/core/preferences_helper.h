#pragma once

#include <string>

/// A list of texts kept in one preference, joined by "&".
namespace glintrove::PreferencesHelper {

bool IsStringPreferencesContainsElement(const std::string& element, const std::string& key);
/// Whether the text occurs anywhere, also inside an element.
bool IsStringPreferencesContainsString(const std::string& text, const std::string& key);
/// Appends, also an element that is there already.
void AddElementToStringPreferences(const std::string& element, const std::string& key);
/// Removes the first equal element; with the only one, the preference goes.
void RemoveElementFromStringPreferences(const std::string& element, const std::string& key);

}  // namespace glintrove::PreferencesHelper
