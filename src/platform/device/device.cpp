/*
 * Gathers a description of the machine from the kernel's names, the locale variables of the
 * environment and an id kept in the credential store.
 */
#include "platform/device/device.h"

#include <sys/utsname.h>

#include <cstdlib>

#include "platform/device/credential_store.h"
#include "platform/digest.h"

namespace glintrove {
namespace {

constexpr size_t ID_BYTES = 16;

std::string MessageLocale() {
    // The order is that of POSIX: the first variable that is set wins, and an empty one counts as
    // unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

SystemLanguage LanguageOfLocale(const std::string& locale) {
    // Cuts off encoding and modifier: "zh_TW.UTF-8" becomes "zh_TW". Without either, the search
    // gives npos and the whole name stays.
    const std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name == "zh_TW" || name == "zh_HK" || name == "zh_MO") return SystemLanguage::ChineseTraditional;
    if (name == "zh_CN" || name == "zh_SG") return SystemLanguage::ChineseSimplified;
    return name == "zh" ? SystemLanguage::Chinese : SystemLanguage::Other;
}

Device Device::Detect(CredentialStore& credentials) {
    // Zeroed, so that the texts below are empty rather than garbage if `uname` fails.
    utsname system{};
    uname(&system);

    Device device;
    device.uniqueId = credentials.GetOrCreate("device_id", RandomHex(ID_BYTES));
    device.model = system.machine;
    device.operatingSystem = std::string(system.sysname) + " " + system.release;
    device.language = LanguageOfLocale(MessageLocale());
    return device;
}

}  // namespace glintrove
