#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace glintrove {

/// Small values that outlive the program. Reached as `Shared<Preferences>()`, which saves changes by itself at the
/// start of the next frame and at quit. A key that holds another kind of value reads as missing.
class Preferences {
public:
    /// A missing or damaged file gives no values.
    explicit Preferences(std::filesystem::path file);
    ~Preferences() { Save(); }

    bool HasKey(const std::string& key) const { return values.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const { return Get(key, fallback); }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(const std::string& key) { isChanged |= values.erase(key) > 0; }
    void DeleteAll();

    void Save();
    void Poll() { Save(); }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(const std::string& key, Value value);

    std::filesystem::path file;
    std::map<std::string, Value> values;
    bool isChanged = false;
};

}  // namespace glintrove
