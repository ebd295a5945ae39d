#include "backend/api/arguments.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>

#include "backend/api/rules/refusal.h"

namespace glintrove::backend {
namespace {

constexpr size_t MAX_DEPTH = 8;
/// In a list or object that a call reads.
constexpr size_t MAX_ELEMENTS = 100;
/// In any array or object of a request, and in a whole one: more than the longest match's log of events, which fills
/// the largest body with about 4,300, and few enough that what a request takes in memory stays a few megabytes.
constexpr size_t MAX_REQUEST_ELEMENTS = 8192;
constexpr size_t MAX_REQUEST_VALUES = 65536;
constexpr size_t MAX_TEXT_BYTES = 2048;

/// Reads a text through and only counts what it holds, giving up as soon as it holds too much. Its cost is linear in
/// the text's length whatever its shape, and it keeps nothing but a count for each open container, and the members of
/// the top object that it is asked for.
class Bounds final : public nlohmann::json_sax<Json> {
public:
    explicit Bounds(std::initializer_list<std::string_view> kept = {}) : kept(kept) {}

    bool null() override { return Value(nullptr); }
    bool boolean(bool value) override { return Value(value); }
    bool number_integer(number_integer_t value) override { return Value(value); }
    bool number_unsigned(number_unsigned_t value) override { return Value(value); }
    bool number_float(number_float_t value, const string_t&) override { return Value(value); }
    bool string(string_t& value) override { return Value(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(false); }
    bool key(string_t& name) override {
        if (depth == 1) keptName = std::ranges::find(kept, name) != kept.end() ? std::optional(name) : std::nullopt;
        return Element();
    }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    /// The members kept, in an object if the text is one.
    Json members;

private:
    template <class Kept>
    bool Value(Kept&& value) {
        if (depth == 1 && keptName) members[*keptName] = std::forward<Kept>(value);
        return ++values <= MAX_REQUEST_VALUES &&
               (depth == 0 || !isArray[depth] || ++elements[depth] <= MAX_REQUEST_ELEMENTS);
    }

    bool Element() { return ++elements[depth] <= MAX_REQUEST_ELEMENTS; }

    bool Open(bool isArrayOpened) {
        if (depth == 0 && !isArrayOpened) members = Json::object();
        const auto empty = isArrayOpened ? Json::value_t::array : Json::value_t::object;
        if (!Value(empty) || depth == MAX_DEPTH) return false;
        ++depth;
        elements[depth] = 0;
        isArray[depth] = isArrayOpened;
        return true;
    }

    bool Close() {
        --depth;
        return true;
    }

    const std::initializer_list<std::string_view> kept;
    /// The name of the top object's member being read, when it is kept.
    std::optional<std::string> keptName;
    size_t values = 0, depth = 0;
    std::array<size_t, MAX_DEPTH + 1> elements{};
    std::array<bool, MAX_DEPTH + 1> isArray{};
};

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
    // The library's parser with a callback checks each finished container against its parent, at a cost that grows
    // with the square of a list's length, so the text is measured first and then parsed plainly.
    Bounds bounds;
    Require(Json::sax_parse(text, &bounds), BAD_REQUEST);
    Json parsed = Json::parse(text, nullptr, false);
    Require(!parsed.is_discarded(), BAD_REQUEST);
    return parsed;
}

Json Arguments::Members(std::string_view text, std::initializer_list<std::string_view> names) {
    Bounds bounds(names);
    Require(Json::sax_parse(text, &bounds), BAD_REQUEST);
    return std::move(bounds.members);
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
