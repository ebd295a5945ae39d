/*
 * Encodes and decodes single values as a tag byte followed by a big-endian payload. The writer
 * appends to `bytes` and picks the shortest length form; the reader takes from the front of
 * `rest`. Nothing records where a value starts, so reads must follow the order of the writes. The
 * reader only views its input, which must outlive both the reader and the texts it returns.
 */
#include "data/photos/photo_codec.h"

#include <bit>

#include "data/photos/photo_data.h"

namespace glintrove {
namespace {

/// The three ways to announce a length: inside the tag, or in the 2 or 4 bytes after `wide` and `wide + 1`.
struct LengthTags {
    uint8_t fixed;
    // Lengths below this are added to `fixed`: a map of 3 entries has the tag 0x83.
    size_t fixedLimit;
    uint8_t wide;
};

constexpr LengthTags MAP{0x80, 16, 0xde};
constexpr LengthTags ARRAY{0x90, 16, 0xdc};
constexpr LengthTags RAW{0xa0, 32, 0xda};
constexpr uint8_t NIL = 0xc0;
constexpr uint8_t FLOAT_32 = 0xca;
constexpr uint8_t INT_8 = 0xd0;
constexpr uint8_t INT_16 = 0xd1;
constexpr uint8_t INT_32 = 0xd2;
constexpr int32_t MIN_FIXNUM = -32;
constexpr int32_t MAX_FIXNUM = 127;

// Appends the low byte of `tag`, then `width` bytes of `value`, highest first. Tag 0xda with value
// 300 and width 2 gives da 01 2c.
void Put(std::string& bytes, uint32_t tag, uint32_t value = 0, int width = 0) {
    bytes += static_cast<char>(tag);
    while (width-- > 0) bytes += static_cast<char>(value >> (8 * width));
}

// A text of 5 bytes gets the single byte a5, one of 40 bytes gets da 00 28.
void PutLength(std::string& bytes, const LengthTags& tags, size_t length) {
    const auto count = static_cast<uint32_t>(length);
    if (length < tags.fixedLimit) {
        Put(bytes, tags.fixed + count);
    } else if (length <= UINT16_MAX) {
        Put(bytes, tags.wide, count, 2);
    } else {
        Put(bytes, tags.wide + 1U, count, 4);
    }
}

// Checks the size before it moves on, so a failed read leaves `rest` as it was. The result points
// into the input.
std::string_view TakeBytes(std::string_view& rest, size_t count) {
    if (rest.size() < count) throw PhotoFormatError("the photo data ends early");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

// `width` must be at most 4, or the first bytes would be shifted out of the value.
uint32_t Take(std::string_view& rest, size_t width) {
    uint32_t value = 0;
    for (const char byte : TakeBytes(rest, width)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

size_t TakeLength(std::string_view& rest, const LengthTags& tags) {
    const uint32_t tag = Take(rest, 1);
    // The nil is consumed here and counts as length 0.
    if (tag == NIL) return 0;
    if (tag >= tags.fixed && tag < tags.fixed + tags.fixedLimit) return tag - tags.fixed;
    if (tag == tags.wide) return Take(rest, 2);
    if (tag == tags.wide + 1U) return Take(rest, 4);
    throw PhotoFormatError("the photo data holds a value of the wrong type");
}

}  // namespace

void PhotoWriter::Map(size_t entries) {
    PutLength(bytes, MAP, entries);
}

void PhotoWriter::Array(size_t elements) {
    PutLength(bytes, ARRAY, elements);
}

void PhotoWriter::Text(std::string_view text) {
    PutLength(bytes, RAW, text.size());
    bytes += text;
}

void PhotoWriter::Integer(int32_t value) {
    if (value >= MIN_FIXNUM && value <= MAX_FIXNUM) {
        // `Put` keeps only the low byte, which is the whole encoding of a small integer: -1
        // becomes ff and -32 becomes e0.
        Put(bytes, static_cast<uint32_t>(value));
    } else {
        Put(bytes, INT_32, static_cast<uint32_t>(value), 4);
    }
}

void PhotoWriter::Float(float value) {
    Put(bytes, FLOAT_32, std::bit_cast<uint32_t>(value), 4);
}

size_t PhotoReader::Map() {
    return TakeLength(rest, MAP);
}

size_t PhotoReader::Array() {
    return TakeLength(rest, ARRAY);
}

std::string_view PhotoReader::Text() {
    const size_t length = TakeLength(rest, RAW);
    return TakeBytes(rest, length);
}

int32_t PhotoReader::Integer() {
    const uint32_t tag = Take(rest, 1);
    // As a signed byte, 00 to 7f is 0 to 127 and e0 to ff is -32 to -1, so the tag is the value.
    // The tags from 80 to df come out below -32 and fall through to the checks below.
    if (static_cast<int8_t>(tag) >= MIN_FIXNUM) return static_cast<int8_t>(tag);
    // The writer uses only the 32-bit form, but the shorter ones are read too. The narrow cast
    // restores the sign: ff becomes -1, not 255.
    if (tag == INT_8) return static_cast<int8_t>(Take(rest, 1));
    if (tag == INT_16) return static_cast<int16_t>(Take(rest, 2));
    if (tag == INT_32) return static_cast<int32_t>(Take(rest, 4));
    throw PhotoFormatError("the photo data holds something else where a signed integer belongs");
}

float PhotoReader::Float() {
    if (Take(rest, 1) != FLOAT_32) throw PhotoFormatError("the photo data holds something else where a float belongs");
    return std::bit_cast<float>(Take(rest, 4));
}

// At the end of the data this gives false and does not throw; the next read reports the end.
bool PhotoReader::Nil() {
    if (!rest.starts_with(static_cast<char>(NIL))) return false;
    rest.remove_prefix(1);
    return true;
}

}  // namespace glintrove
