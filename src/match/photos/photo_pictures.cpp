#include "match/photos/photo_pictures.h"

#include <thread>

#include "engine/render/texture.h"

namespace glintrove {
namespace {

std::shared_ptr<Texture> DecodeOne(const std::string& file) {
    std::optional<Bitmap> pixels = Bitmap::Decode(file);
    return pixels ? std::make_shared<Texture>(std::move(*pixels)) : nullptr;
}

}  // namespace

PhotoPictures::Decoded PhotoPictures::Decode(const Files& files) {
    return {DecodeOne(files.picture), DecodeOne(files.atlas)};
}

void PhotoPictures::Prepare() {
    if (decoded || coming.valid() || !files) return;
    // Detached, so that letting go of pictures on their way never waits for the worker.
    std::packaged_task<Decoded()> work([files = files] { return Decode(*files); });
    coming = work.get_future();
    std::thread(std::move(work)).detach();
}

const PhotoPictures::Decoded& PhotoPictures::Get() {
    if (!decoded) decoded = coming.valid() ? coming.get() : Decode(*files);
    return *decoded;
}

void PhotoPictures::Release() {
    if (!files) return;
    decoded.reset();
    coming = {};
}

}  // namespace glintrove
