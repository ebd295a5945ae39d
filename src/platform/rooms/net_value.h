#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace glintrove {

/// Travels as the custom wire type 'V': three big-endian floats.
struct NetVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const NetVector3&) const = default;
};

/// Travels as the custom wire type 'R': four big-endian floats.
struct NetRect {
    float xMin = 0;
    float yMin = 0;
    float width = 0;
    float height = 0;

    bool operator==(const NetRect&) const = default;
};

/// A property or a message argument. It arrives with the type it was sent with; the order here is part of the wire
/// format.
using NetValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, NetVector3, NetRect,
                              std::vector<bool>, std::vector<int32_t>, std::vector<int64_t>, std::vector<double>,
                              std::vector<std::string>, std::vector<NetRect>, std::map<std::string, int32_t>,
                              std::map<int32_t, int32_t>, std::map<std::string, double>>;

using NetValues = std::vector<NetValue>;
using NetProperties = std::map<std::string, NetValue, std::less<>>;

/// The value under `key`, or null when it is absent or of another type.
template <class T>
const T* FindProperty(const NetProperties& properties, std::string_view key) {
    const auto entry = properties.find(key);
    return entry == properties.end() ? nullptr : std::get_if<T>(&entry->second);
}

/// Writes `changes` into `properties`; a null value removes its key.
void MergeProperties(NetProperties& properties, const NetProperties& changes);

}  // namespace glintrove
