#pragma once

#include <memory>
#include <string>

namespace glintrove {

/// A sound or a piece of music, kept as its Ogg Vorbis file.
struct AudioClip {
    std::string name;
    std::string ogg;
    float length = 0;

    /// Null when the bytes are not an Ogg Vorbis file.
    static std::shared_ptr<const AudioClip> FromOgg(std::string name, std::string ogg);
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace glintrove
