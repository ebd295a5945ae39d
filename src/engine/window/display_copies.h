#pragma once

#include <map>
#include <memory>

#include "engine/scene/time.h"

namespace glintrove {

class Texture;

/// The display's own copies of the textures that it draws, one for each. A copy goes with its texture, and also once
/// its texture has not been drawn for a while: otherwise a screen that waits hidden in its pool, or an icon that stays
/// decoded for good, would keep its copy in the display's memory for as long as the program runs. Such a texture is
/// copied again when it is next drawn, from pixels that it decodes again if it had let go of them.
template <class Copy>
class DisplayCopies {
public:
    /// A texture that has not been drawn for this many frames loses its copy.
    static constexpr int64_t FRAMES_UNDRAWN = 2 * FRAMES_PER_SECOND;

    /// The texture's copy, empty as `Copy{}` is when it has none yet; it counts as drawn in this frame.
    Copy& operator[](const std::shared_ptr<Texture>& texture) {
        Kept& kept = copies[texture];
        kept.lastFrame = frame;
        return kept.copy;
    }

    /// Ends the frame: drops the copies of textures that are gone or that were not drawn lately.
    void EndFrame() {
        std::erase_if(copies, [this](const auto& entry) {
            return entry.first.expired() || frame - entry.second.lastFrame >= FRAMES_UNDRAWN;
        });
        ++frame;
    }

    /// Calls `visit` with each texture that is still there and its copy.
    template <class Visit>
    void ForEach(const Visit& visit) {
        for (auto& [held, kept] : copies) {
            if (const std::shared_ptr<Texture> texture = held.lock()) visit(texture, kept.copy);
        }
    }

    void Clear() { copies.clear(); }
    size_t Size() const { return copies.size(); }

private:
    struct Kept {
        Copy copy{};
        int64_t lastFrame = 0;
    };

    std::map<std::weak_ptr<Texture>, Kept, std::owner_less<>> copies;
    int64_t frame = 0;
};

}  // namespace glintrove
