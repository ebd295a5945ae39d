#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/routine.h"

namespace glintrove {

class Bitmap;

enum class SocialNetworks { Social = 1, Microblog };

/// Posts a picture or a link through the share sheet. A result reaches the callbacks of the share started last.
namespace SharingServices {

using OnSuccess = Callback<SocialNetworks>;
/// With the reason, which may be empty.
using OnFailed = Callback<SocialNetworks, const std::string&>;

void SetSharingCallback(OnSuccess onSuccess, OnFailed onFailed);

/// The whole screen as it is at the end of this frame.
Routine ShareScreenShot(SocialNetworks network, std::string title, OnSuccess onSuccess, OnFailed onFailed);
void ShareImage(SocialNetworks network, const std::filesystem::path& imagePath, const std::string& title,
                OnSuccess onSuccess, OnFailed onFailed);
void ShareLink(SocialNetworks network, const std::string& targetURL, const std::string& title, OnSuccess onSuccess,
               OnFailed onFailed);
void ShareTexture(SocialNetworks network, const Bitmap& picture, const std::string& title);

}  // namespace SharingServices
}  // namespace glintrove
