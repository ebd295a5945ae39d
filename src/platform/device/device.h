#pragma once

#include <string>

namespace glintrove {

class CredentialStore;

enum class SystemLanguage { Other, Chinese, ChineseTraditional, ChineseSimplified };

/// The language that a POSIX locale name such as "zh_TW.UTF-8" stands for.
SystemLanguage LanguageOfLocale(const std::string& locale);

/// What the game may ask about the machine it runs on.
struct Device {
    /// Describes this machine. The id is drawn at random on the first call and kept in `credentials`.
    static Device Detect(CredentialStore& credentials);

    std::string uniqueId;
    std::string model;
    std::string operatingSystem;
    std::string graphicsDeviceName;
    SystemLanguage language = SystemLanguage::Other;
    /// A desktop is never on a metered connection, and needs no permission to write its own files.
    bool isOnLocalNetwork = true;
    bool isStoragePermissionGranted = true;
    /// A texture format of phone graphics chips.
    bool supportsAtcTextures = false;
};

}  // namespace glintrove
