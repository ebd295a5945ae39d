#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace glintrove {

// Photo files use the early MessagePack type set, and strictly: raw strings, signed integers and 32-bit floats. A
// general library neither writes only those forms nor tells them from the others.

class PhotoWriter {
public:
    void Map(size_t entries);
    void Array(size_t elements);
    void Text(std::string_view text);
    void Integer(int32_t value);
    void Float(float value);

    std::string bytes;
};

/// Each read throws PhotoFormatError when another type comes, or nothing. Nil reads as an empty map, array or text.
class PhotoReader {
public:
    explicit PhotoReader(std::string_view bytes) : rest(bytes) {}

    size_t Map();
    size_t Array();
    std::string_view Text();
    int32_t Integer();
    float Float();
    /// Consumes a nil if one comes next.
    bool Nil();

private:
    std::string_view rest;
};

}  // namespace glintrove
