#include "match/photos/photo_pictures.h"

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
    coming = std::async(std::launch::async, [files = files] { return Decode(*files); });
}

const PhotoPictures::Decoded& PhotoPictures::Get() {
    if (!decoded) decoded = coming.valid() ? coming.get() : Decode(*files);
    return *decoded;
}

void PhotoPictures::Release() {
    // Pictures on their way are left to come, so that letting go never waits for the worker.
    if (files) decoded.reset();
}

}  // namespace glintrove
