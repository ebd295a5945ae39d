#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/json/json_value.h"

namespace glintrove {

/// A text that cannot be parsed, or a parsed value that does not fit the record it is read into.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The lenient JSON reader and compact writer behind every server message and stored record.
namespace Json {

/// Objects and arrays may nest this deep.
constexpr int MAX_DEPTH = 128;

/// Reads the first value of a text. Every object carries its own compact source text (`JsonObject::Source`).
/// Most malformations read as null; a text that is cut short or nests too deep throws `JsonError`.
JsonValue Deserialize(std::string_view text);

/// Writes plain ASCII without white space. Numbers that are not finite are written as null.
std::string Serialize(const JsonValue& value);

}  // namespace Json

}  // namespace glintrove
