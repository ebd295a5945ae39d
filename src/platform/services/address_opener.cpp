/*
 * Passes an address on to the virtual Show only once IsWebAddress has accepted it.
 */
#include "platform/services/address_opener.h"

#include <algorithm>
#include <cctype>

#include "platform/log.h"

namespace glintrove {

bool IsWebAddress(std::string_view address) {
    // Taken as unsigned because isgraph is undefined for a negative char.
    const bool isPrintable = std::ranges::all_of(address, [](unsigned char c) { return std::isgraph(c) != 0; });
    return isPrintable && (address.starts_with("https://") || address.starts_with("http://"));
}

bool AddressOpener::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warn("Refused to open something that is not a web address");
        return false;
    }
    Show(address);
    return true;
}

void LoggingAddressOpener::Show(const std::string& address) {
    Log::Info("Open in a browser: {}", address);
}

}  // namespace glintrove
