#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

namespace glintrove {

class Texture;

/// A photo's picture and the atlas of its pieces, decoded from their files only while they are wanted. A worker decodes
/// them ahead of need; when they are needed before it is done, they are waited for.
class PhotoPictures {
public:
    struct Files {
        std::string picture, atlas;
    };
    /// A damaged file gives null.
    struct Decoded {
        std::shared_ptr<Texture> picture, atlas;
    };

    PhotoPictures() = default;
    /// Decoded already from `files`, which may be null when they are never to be let go.
    PhotoPictures(std::shared_ptr<const Files> files, Decoded decoded) : files(std::move(files)), decoded(decoded) {}

    /// On any thread.
    static Decoded Decode(const Files& files);

    bool IsDecoded() const { return decoded.has_value(); }
    /// Sets a worker on them, unless they are decoded or on their way.
    void Prepare();
    const Decoded& Get();
    /// Until they are next prepared or asked for. Without files they are kept, and so are those on their way.
    void Release();

private:
    std::shared_ptr<const Files> files;
    std::optional<Decoded> decoded;
    std::future<Decoded> coming;
};

}  // namespace glintrove
