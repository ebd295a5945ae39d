#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "backend/api/rules/goods.h"

namespace glintrove::backend {

/// A JSON object from a client. Asking for a member of another type refuses the call.
class Arguments {
public:
    /// The object must outlive this view of it.
    explicit Arguments(const Json& object);

    /// Parses text from a client at a cost linear in its length. Refuses what is malformed, or nested more deeply or
    /// holding more values, in all or in one array or object, than any request.
    static Json Parse(std::string_view text);
    /// Measures text from a client as `Parse` does, at the same cost but building nothing, and keeps of it only the
    /// named members of its top object, with an empty array or object in place of each that is one: what a call is
    /// checked by, which is little whatever the text holds. Not an object when the text does not hold one.
    static Json Members(std::string_view text, std::initializer_list<std::string_view> names);

    /// Empty when it is absent or null.
    std::string Text(const char* name) const;
    /// A whole number, or its decimal text.
    int64_t Integer(const char* name) const;
    int64_t Integer(const char* name, int64_t least, int64_t most) const;
    double Real(const char* name) const;
    /// A short list in which no text comes twice.
    std::vector<std::string> Ids(const char* name) const;
    std::vector<Arguments> Objects(const char* name) const;
    /// The members of an object of texts.
    std::vector<std::pair<std::string, std::string>> Pairs(const char* name) const;

private:
    const Json& Member(const char* name) const;

    const Json* object;
};

/// The number that the whole text spells in decimal, if it does.
std::optional<int64_t> ParseInteger(std::string_view text);

}  // namespace glintrove::backend
