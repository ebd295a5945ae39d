#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <string_view>

namespace glintrove {
namespace {

constexpr std::string_view FIRST_HEADER = "\x01vorbis";
constexpr size_t SAMPLE_RATE_OFFSET = 12;
/// The capture pattern, the format's version and the flag of a stream's last page.
constexpr std::string_view LAST_PAGE{"OggS\0\x04", 6};
constexpr size_t SAMPLE_COUNT_OFFSET = 6;

/// The 32-bit little-endian number at an offset from a mark; 0 when it is not there.
uint32_t NumberAt(std::string_view bytes, size_t mark, size_t offset) {
    if (mark == std::string_view::npos || mark + offset + sizeof(uint32_t) > bytes.size()) return 0;
    uint32_t number = 0;
    for (size_t index = sizeof number; index-- > 0;)
        number = number << 8 | static_cast<uint8_t>(bytes[mark + offset + index]);
    return number;
}

}  // namespace

AudioClipPtr AudioClip::FromOgg(std::string name, std::string ogg) {
    const uint32_t sampleRate = NumberAt(ogg, ogg.find(FIRST_HEADER), SAMPLE_RATE_OFFSET);
    const uint32_t sampleCount = NumberAt(ogg, ogg.rfind(LAST_PAGE), SAMPLE_COUNT_OFFSET);
    if (sampleRate == 0 || sampleCount == 0) return nullptr;
    const float length = static_cast<float>(sampleCount) / static_cast<float>(sampleRate);
    return std::make_shared<AudioClip>(AudioClip{std::move(name), std::move(ogg), length});
}

}  // namespace glintrove
