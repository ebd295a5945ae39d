#include "backend/api/arguments.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "backend/api/rules/refusal.h"

namespace glintrove::backend {
namespace {

constexpr int MAX_DEPTH = 8;
constexpr size_t MAX_ELEMENTS = 100;
constexpr size_t MAX_TEXT_BYTES = 2048;

std::string TextOf(const Json& value) {
    if (value.is_null()) return "";
    Require(value.is_string() && value.get_ref<const std::string&>().size() <= MAX_TEXT_BYTES, BAD_REQUEST);
    return value;
}

const Json& Bounded(const Json& value, Json::value_t type) {
    Require(value.type() == type && value.size() <= MAX_ELEMENTS, BAD_REQUEST);
    return value;
}

}  // namespace

Arguments::Arguments(const Json& object) : object(&object) {
    Require(object.is_object(), BAD_REQUEST);
}

Json Arguments::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        Require(depth <= MAX_DEPTH, BAD_REQUEST);
        return true;
    };
    Json parsed = Json::parse(text, limitDepth, false);
    Require(!parsed.is_discarded(), BAD_REQUEST);
    return parsed;
}

std::string Arguments::Text(const char* name) const {
    return object->contains(name) ? TextOf(Member(name)) : "";
}

int64_t Arguments::Integer(const char* name) const {
    const Json& value = Member(name);
    const std::optional<int64_t> number = ParseInteger(value.is_string() ? TextOf(value) : value.dump());
    Require(number.has_value(), BAD_REQUEST);
    return *number;
}

int64_t Arguments::Integer(const char* name, int64_t least, int64_t most) const {
    const int64_t number = Integer(name);
    Require(number >= least && number <= most, BAD_REQUEST);
    return number;
}

double Arguments::Real(const char* name) const {
    Require(Member(name).is_number(), BAD_REQUEST);
    return Member(name);
}

std::vector<std::string> Arguments::Ids(const char* name) const {
    std::vector<std::string> ids;
    for (const Json& element : Bounded(Member(name), Json::value_t::array)) {
        ids.push_back(TextOf(element));
        Require(std::ranges::count(ids, ids.back()) == 1, BAD_REQUEST);
    }
    return ids;
}

std::vector<Arguments> Arguments::Objects(const char* name) const {
    std::vector<Arguments> objects;
    for (const Json& element : Bounded(Member(name), Json::value_t::array)) objects.emplace_back(element);
    return objects;
}

std::vector<std::pair<std::string, std::string>> Arguments::Pairs(const char* name) const {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [key, value] : Bounded(Member(name), Json::value_t::object).items())
        pairs.emplace_back(key, TextOf(value));
    return pairs;
}

const Json& Arguments::Member(const char* name) const {
    const auto member = object->find(name);
    Require(member != object->end(), BAD_REQUEST);
    return *member;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    int64_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace glintrove::backend
