#pragma once

#include "data/photos/photo_data.h"
#include "engine/scene/routine.h"
#include "match/photos/photo_pictures.h"

namespace glintrove {

class AssetLoad;
class Texture;

struct LoadedPhoto {
    std::string dataName;
    PhotoData data;
    std::shared_ptr<Texture> picture;
    std::shared_ptr<Texture> atlas;
    /// What the two are decoded from.
    std::shared_ptr<const PhotoPictures::Files> files;
};

/// Takes the photos of a match out of their bundles, one asset a frame.
class PhotoLoader {
public:
    /// Does nothing when exactly these are loaded already. When any is missing or damaged, none is loaded.
    Routine Load(std::vector<std::string> dataNames);
    const std::vector<LoadedPhoto>& Photos() const { return photos; }
    /// What has been made from the photos stays in use.
    void Release();

private:
    Routine LoadPhoto(std::string dataName);
    AssetLoad Request(const std::string& assetName);

    std::vector<LoadedPhoto> photos;
    std::vector<std::string> bundleNameList;
};

}  // namespace glintrove
